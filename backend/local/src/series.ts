// Several statements sent as one extended-query series closed by a single Sync, in one socket write.
// PostgreSQL runs everything up to the Sync as one transaction (unless a statement of the series
// opens a block itself), skips every message after a failure until the Sync, and answers the whole
// series with one flush: one round trip and one wake-up on each side. Series may follow each other
// on a connection before the earlier ones are answered (pipeline.ts): each has its own Sync, so its
// own transaction and its own failure.
import pg from 'pg';
import pgUtils from 'pg/lib/utils.js';

export interface Statement {
  text: string;
  /** Prepared once per connection under this name, then only bound and run. */
  name?: string;
  values?: unknown[];
  /** Its rows are not read (a role switch): sent without Describe, answered as an empty result. */
  discard?: boolean;
}

/** The parts of node-pg's result builder a submittable drives. */
interface Builder extends pg.QueryResult {
  addFields(fields: pg.FieldDef[]): void;
  parseRow(values: (string | null)[]): pg.QueryResultRow;
  addRow(row: pg.QueryResultRow): void;
  addCommandComplete(msg: { text: string }): void;
}

/** Named statements node-pg knows to exist on the connection (shared with its own named queries). */
function preparedOn(connection: pg.Connection): Record<string, string> {
  return (connection as unknown as { parsedStatements: Record<string, string> }).parsedStatements;
}

type Done = (err: Error | null, results: pg.QueryResult[]) => void;

/** The answer of a statement whose rows are not read. */
const DISCARDED: pg.QueryResult = Object.freeze({ command: '', rowCount: null, oid: 0, fields: [], rows: [] });

/** A node-pg query of its own kind; it answers through `callback`, which the client wraps to clear its read timeout. */
class Series implements pg.Submittable {
  private readonly results: pg.QueryResult[] = [];
  /** The result the rows now arriving go to; null while they are discarded. */
  private current: Builder | null;
  private failure: Error | null = null;
  private finished = false;

  constructor(private readonly statements: readonly Statement[], public callback: Done) {
    this.current = this.builderFor(0);
  }

  private builderFor(i: number): Builder | null {
    const s = this.statements[i];
    return s && !s.discard ? (new pg.Result('', pg.types) as unknown as Builder) : null;
  }

  /** The statement now answered is complete: on to the next one. */
  private advance(msg?: { text: string }): void {
    if (this.current && msg) this.current.addCommandComplete(msg);
    this.results.push(this.current ?? DISCARDED);
    this.current = this.builderFor(this.results.length);
  }

  submit(connection: pg.Connection): void {
    const prepared = preparedOn(connection);
    connection.stream.cork();
    try {
      for (const s of this.statements) {
        const name = s.name ?? '';
        if (!name || prepared[name] !== s.text) {
          // A failed series may have stopped before or after making it; closing a missing one is no
          // error. Until this series is answered, series sent behind it make it again too: it may
          // fail before its Parse, which PostgreSQL then skips.
          if (name) {
            connection.close({ type: 'S', name }, true);
            delete prepared[name];
          }
          connection.parse({ name, text: s.text, types: [] }, true);
        }
        connection.bind({ statement: name, values: (s.values ?? []) as string[], valueMapper: pgUtils.prepareValue }, true);
        if (!s.discard) connection.describe({ type: 'P', name: '' }, true);
        connection.execute({ portal: '' }, true);
      }
      connection.sync();
    } finally {
      connection.stream.uncork();
    }
  }

  private finish(err: Error | null): void {
    if (this.finished) return;
    this.finished = true;
    this.callback(err, err ? [] : this.results);
  }

  handleRowDescription(msg: { fields: pg.FieldDef[] }): void {
    this.current?.addFields(msg.fields);
  }

  handleDataRow(msg: { fields: (string | null)[] }): void {
    if (this.failure || !this.current) return;
    try {
      this.current.addRow(this.current.parseRow(msg.fields));
    } catch (e) {
      this.failure = e instanceof Error ? e : new Error(String(e));
    }
  }

  handleCommandComplete(msg: { text: string }): void {
    this.advance(msg);
  }

  handleEmptyQuery(): void {
    this.advance();
  }

  /** The server skips the rest up to the Sync; node-pg stops routing this series' messages here. */
  handleError(err: Error): void {
    this.finish(err);
  }

  handleReadyForQuery(connection: pg.Connection): void {
    if (!this.failure) {
      const prepared = preparedOn(connection);
      for (const s of this.statements) if (s.name) prepared[s.name] = s.text;
    }
    this.finish(this.failure);
  }

  handlePortalSuspended(): void {
    // Never sent: every execute asks for all rows.
  }

  handleCopyInResponse(connection: pg.Connection & { sendCopyFail(msg: string): void }): void {
    connection.sendCopyFail('COPY is not served here');
  }

  handleCopyData(): void {
    // Only after a COPY, which is refused above.
  }
}

// node-pg's pipelined client takes only its own Query kind (other kinds may keep a portal open
// across round trips, which a series never does): a series is one by its prototype, without the
// set-up Query's constructor does, and overrides every method the client calls.
Object.setPrototypeOf(Series.prototype, pg.Query.prototype);

/** Runs the statements as one series on the client and answers each one's result, in order. */
export function runSeries(c: pg.ClientBase, statements: readonly Statement[]): Promise<pg.QueryResult[]> {
  return new Promise((resolve, reject) => {
    c.query(new Series(statements, (err, results) => (err ? reject(err) : resolve(results))));
  });
}
