// What the REST interface may name: tables, views and functions of schema `public`, read from the
// system catalog. Every identifier in a request is checked against it before it reaches SQL.
import type pg from 'pg';

export interface Relation {
  name: string;
  columns: Map<string, string>; // name -> SQL type
  primaryKey: string[];
}

export type ResultKind = 'void' | 'scalar' | 'scalars' | 'row' | 'rows';

export interface FnArg {
  name: string;
  type: string;
}

export interface Fn {
  name: string;
  args: FnArg[];
  requiredArgs: number; // leading arguments without a default
  result: ResultKind;
}

export function quoteIdent(name: string): string {
  return `"${name.replace(/"/g, '""')}"`;
}

const RELATIONS_SQL = `
  select c.relname as rel, a.attname as col, format_type(a.atttypid, a.atttypmod) as type,
         coalesce(a.attnum = any(pk.conkey), false) as is_pk
  from pg_class c
  join pg_attribute a on a.attrelid = c.oid and a.attnum > 0 and not a.attisdropped
  left join pg_constraint pk on pk.conrelid = c.oid and pk.contype = 'p'
  where c.relnamespace = 'public'::regnamespace and c.relkind in ('r', 'v', 'm', 'p', 'f')
  order by c.relname, a.attnum`;

const FUNCTIONS_SQL = `
  select p.proname as name, p.proretset as set, t.typname = 'void' and t.typnamespace = 'pg_catalog'::regnamespace as void,
         (t.typtype = 'c' or t.oid = 'record'::regtype) as composite, p.pronargs as nargs, p.pronargdefaults as ndefaults,
         coalesce(p.proargnames, '{}') as argnames, coalesce(p.proargmodes::text[], '{}') as argmodes,
         array(select format_type(x, null) from unnest(p.proargtypes) x) as argtypes
  from pg_proc p join pg_type t on t.oid = p.prorettype
  where p.pronamespace = 'public'::regnamespace and p.prokind = 'f'
  order by p.oid`;

interface FnRow {
  name: string; set: boolean; void: boolean; composite: boolean; nargs: number; ndefaults: number;
  argnames: string[]; argmodes: string[]; argtypes: string[];
}

function toFn(r: FnRow): Fn | null {
  const inNames = r.argmodes.length === 0
    ? r.argnames.slice(0, r.nargs)
    : r.argnames.filter((_, i) => ['i', 'b', 'v'].includes(r.argmodes[i]!));
  // Functions with unnamed arguments cannot be called with named arguments.
  if (inNames.length !== r.nargs || inNames.some((n) => !n)) return null;
  const result: ResultKind = r.void ? 'void'
    : r.composite ? (r.set ? 'rows' : 'row')
    : r.set ? 'scalars' : 'scalar';
  return {
    name: r.name,
    args: inNames.map((name, i) => ({ name, type: r.argtypes[i]! })),
    requiredArgs: r.nargs - r.ndefaults,
    result,
  };
}

/** Prepared statements kept per connection at most; further texts are parsed each time. */
const PREPARED_MAX = 500;

export class Catalog {
  private relations = new Map<string, Relation>();
  private functions = new Map<string, Fn[]>();
  private loadedAt = -Infinity;
  private generation = 0;
  private prepared = new Map<string, string>();
  private fingerprint = '';

  constructor(private readonly admin: pg.Pool) {}

  async load(): Promise<void> {
    const rels = new Map<string, Relation>();
    const relRows = (await this.admin.query<{ rel: string; col: string; type: string; is_pk: boolean }>(RELATIONS_SQL)).rows;
    const fnRows = (await this.admin.query<FnRow>(FUNCTIONS_SQL)).rows;
    for (const r of relRows) {
      let rel = rels.get(r.rel);
      if (!rel) rels.set(r.rel, (rel = { name: r.rel, columns: new Map(), primaryKey: [] }));
      rel.columns.set(r.col, r.type);
      if (r.is_pk) rel.primaryKey.push(r.col);
    }
    const fns = new Map<string, Fn[]>();
    for (const row of fnRows) {
      const fn = toFn(row);
      if (fn) fns.set(fn.name, [...(fns.get(fn.name) ?? []), fn]);
    }
    this.relations = rels;
    this.functions = fns;
    this.loadedAt = performance.now();
    // Statements prepared against another schema are not reused; an unchanged one keeps them, so
    // reloads on unknown names do not pile up prepared statements on the connections.
    const fingerprint = JSON.stringify([relRows, fnRows]);
    if (fingerprint !== this.fingerprint) {
      this.fingerprint = fingerprint;
      this.generation++;
      this.prepared = new Map();
    }
  }

  /**
   * A name under which each connection prepares this statement once and then only binds and runs
   * it: planning the statement is a good part of a small request's database time.
   */
  statementName(text: string): string | undefined {
    let name = this.prepared.get(text);
    if (name === undefined && this.prepared.size < PREPARED_MAX) {
      name = `local_backend_${this.generation}_${this.prepared.size}`;
      this.prepared.set(text, name);
    }
    return name;
  }

  /** Reloads at most once a second when a name is missing (a migration may have been applied). */
  private async refreshOnMiss(): Promise<void> {
    if (performance.now() - this.loadedAt > 1000) await this.load();
  }

  async relation(name: string): Promise<Relation | undefined> {
    if (!this.relations.has(name)) await this.refreshOnMiss();
    return this.relations.get(name);
  }

  /** The overload whose named arguments match the given keys exactly (defaults may be left out). */
  async fn(name: string, keys: string[]): Promise<Fn | undefined> {
    if (!this.functions.has(name)) await this.refreshOnMiss();
    const given = new Set(keys);
    return (this.functions.get(name) ?? []).find((f) => {
      const names = f.args.map((a) => a.name);
      return keys.every((k) => names.includes(k)) && names.slice(0, f.requiredArgs).every((n) => given.has(n));
    });
  }
}
