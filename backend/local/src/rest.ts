// PostgREST subset (/rest/v1): table reads and writes and rpc, each run as the caller so row
// security and grants decide. Results are built as JSON by PostgreSQL itself.
import type { IncomingMessage, ServerResponse } from 'node:http';
import type { Caller } from './caller.ts';
import { quoteIdent, type Fn, type Relation } from './catalog.ts';
import { DB_CONNECT_TIMEOUT_MS, JSON_BODY_LIMIT, NAME_CHECK_FUNCTIONS } from './constants.ts';
import type { Ctx } from './context.ts';
import type pg from 'pg';
import { statementAsCaller } from './db.ts';
import { ApiError, isPgError, resourceError, resourceFailure, restError, tooManyRequests } from './errors.ts';
import { header, isObject, readJson, readJsonText, send, sendJsonText } from './http.ts';
import { addressOf, subjectKey, subjectOf } from './limits/index.ts';
import { Params, column, limitClause, orderClause, selectList, whereClause } from './rest_query.ts';
import type { Statement } from './series.ts';

const OBJECT_TYPE = 'application/vnd.pgrst.object+json';

interface Prefer {
  representation: boolean;
  resolution: 'merge-duplicates' | 'ignore-duplicates' | null;
}

function parsePrefer(req: IncomingMessage): Prefer {
  const items = (header(req, 'prefer') ?? '').split(',').map((s) => s.trim());
  const resolution = items.find((s) => s.startsWith('resolution='))?.slice('resolution='.length);
  return {
    representation: items.includes('return=representation'),
    resolution: resolution === 'merge-duplicates' || resolution === 'ignore-duplicates' ? resolution : null,
  };
}

const wantsObject = (req: IncomingMessage): boolean => (header(req, 'accept') ?? '').includes(OBJECT_TYPE);

function checkProfile(req: IncomingMessage): void {
  const profile = header(req, 'accept-profile') ?? header(req, 'content-profile');
  if (profile !== undefined && profile !== 'public') {
    throw restError(406, 'PGRST106', 'The schema must be one of the following: public', null);
  }
}

function singleError(n: number): ApiError {
  return restError(406, 'PGRST116', 'JSON object requested, multiple (or no) rows returned', `The result contains ${n} rows`);
}

interface Shaped {
  n: number;
  body: string | null;
  first: string | null;
}

/**
 * A single object is refused inside the request's statement (server-sql/20_single_object.sql), so
 * the refusal ends the transaction in the same round trip; the detail carries the row count.
 */
const SINGLE_REFUSED = 'LB116';
const rowCount = (single: boolean, n: string): string => (single ? `local_backend_rest.one_row(${n})` : n);

/** What a statement answers of its rows: all of them, exactly one (else refused), or the first. */
export type Shape = 'rows' | 'single' | 'first';

/** Wraps a row source so PostgreSQL answers the row count and, by the shape, the JSON array or the first row. */
export function shaped(source: string, shape: Shape = 'rows'): string {
  const rows = shape === 'rows' ? `coalesce(json_agg(_r), '[]')::text as body, null::text as first`
    : 'null::text as body, (json_agg(_r) -> 0)::text as first';
  return `select ${rowCount(shape === 'single', 'count(*)::int')} as n, ${rows} from (${source}) _r`;
}

const shapeOf = (single: boolean): Shape => (single ? 'single' : 'rows');

interface Answer {
  status: number;
  json: string | null;
}

function rowsAnswer(status: number, r: Shaped, single: boolean): Answer {
  return { status, json: single ? r.first : r.body };
}

/** Runs the statement as the caller; a refused single object becomes PostgREST's answer. */
async function answered<R extends pg.QueryResultRow>(
  ctx: Ctx, caller: Caller, statement: Statement, answer: (r: pg.QueryResult<R>) => Answer,
): Promise<Answer> {
  try {
    return await statementAsCaller(ctx.pools, caller, statement, answer);
  } catch (e) {
    if (isPgError(e) && e.code === SINGLE_REFUSED) throw singleError(Number(e.detail));
    throw e;
  }
}

/** Sent only after the transaction committed. */
function sendAnswer(res: ServerResponse, a: Answer): void {
  if (a.json === null) send(res, a.status, null);
  else sendJsonText(res, a.status, a.json);
}

async function relationOf(ctx: Ctx, name: string): Promise<Relation> {
  const rel = await ctx.catalog.relation(name);
  if (!rel) {
    throw restError(404, 'PGRST205', `Could not find the table 'public.${name}' in the schema cache`);
  }
  return rel;
}

const table = (rel: Relation): string => `public.${quoteIdent(rel.name)}`;

async function readRows(ctx: Ctx, caller: Caller, req: IncomingMessage, res: ServerResponse, rel: Relation, q: URLSearchParams) {
  const p = new Params();
  const source = `select ${selectList(rel, q.get('select'))} from ${table(rel)} _t ${whereClause(rel, q, p)}
                  ${orderClause(rel, q.get('order'))} ${limitClause(q, p)}`;
  const single = wantsObject(req);
  const text = shaped(source, shapeOf(single));
  sendAnswer(res, await answered<Shaped>(ctx, caller, { name: ctx.catalog.statementName(text), text, values: p.values },
    (r) => rowsAnswer(200, r.rows[0]!, single)));
}

/** Body columns of a write, checked against the relation. */
function bodyColumns(rel: Relation, rows: Record<string, unknown>[], q: URLSearchParams): string[] {
  const listed = q.get('columns');
  const cols = listed !== null
    ? listed.split(',').map((s) => s.trim().replace(/^"(.*)"$/, '$1'))
    : Object.keys(rows[0] ?? {});
  if (listed === null) {
    const key = cols.slice().sort().join(',');
    if (rows.some((r) => Object.keys(r).sort().join(',') !== key)) {
      throw restError(400, 'PGRST102', 'All object keys must match');
    }
  }
  for (const c of cols) {
    if (!rel.columns.has(c)) {
      throw restError(400, 'PGRST204', `Could not find the '${c}' column of '${rel.name}' in the schema cache`);
    }
  }
  return cols;
}

async function writeBody(req: IncomingMessage): Promise<unknown> {
  const body = await readJson(req, JSON_BODY_LIMIT);
  if (body === undefined) throw restError(400, 'PGRST102', 'Empty or invalid json');
  return body;
}

async function answerWrite(
  ctx: Ctx, caller: Caller, req: IncomingMessage, res: ServerResponse, rel: Relation, q: URLSearchParams,
  statement: string, p: Params, okStatus: number,
): Promise<void> {
  const prefer = parsePrefer(req);
  if (!prefer.representation) {
    await statementAsCaller(ctx.pools, caller, { text: statement, values: p.values }, () => undefined);
    return send(res, okStatus === 201 ? 201 : 204, null);
  }
  const single = wantsObject(req);
  const sql = `with _w as (${statement} returning *) ${shaped(`select ${selectList(rel, q.get('select'), '_w')} from _w`, shapeOf(single))}`;
  sendAnswer(res, await answered<Shaped>(ctx, caller, { text: sql, values: p.values }, (r) => rowsAnswer(okStatus, r.rows[0]!, single)));
}

async function insertRows(ctx: Ctx, caller: Caller, req: IncomingMessage, res: ServerResponse, rel: Relation, q: URLSearchParams) {
  const body = await writeBody(req);
  const rows = Array.isArray(body) ? body : [body];
  if (!rows.every(isObject)) throw restError(400, 'PGRST102', 'Empty or invalid json');
  if (rows.length === 0) return prefersRepresentation(req) ? sendJsonText(res, 201, '[]') : send(res, 201, null);
  const cols = bodyColumns(rel, rows, q);
  const p = new Params();
  const list = cols.map(quoteIdent).join(', ');
  // An object without keys is a row of column defaults.
  let statement = cols.length === 0
    ? `insert into ${table(rel)} as _t select from generate_series(1, ${p.add(rows.length)}::int)`
    : `insert into ${table(rel)} as _t (${list})
       select ${list} from json_populate_recordset(null::${table(rel)}, ${p.add(JSON.stringify(rows))}::json)`;
  const prefer = parsePrefer(req);
  if (prefer.resolution) statement += upsertClause(rel, cols, q, prefer.resolution);
  await answerWrite(ctx, caller, req, res, rel, q, statement, p, 201);
}

const prefersRepresentation = (req: IncomingMessage): boolean => parsePrefer(req).representation;

function upsertClause(rel: Relation, cols: string[], q: URLSearchParams, resolution: NonNullable<Prefer['resolution']>): string {
  const target = q.get('on_conflict')?.split(',').map((s) => s.trim()) ?? rel.primaryKey;
  if (target.length === 0) throw restError(400, 'PGRST100', 'on_conflict is required for a relation without a primary key');
  for (const c of target) column(rel, c);
  const conflict = ` on conflict (${target.map(quoteIdent).join(', ')})`;
  const updates = cols.filter((c) => !target.includes(c));
  if (resolution === 'ignore-duplicates' || updates.length === 0) return `${conflict} do nothing`;
  return `${conflict} do update set ${updates.map((c) => `${quoteIdent(c)} = excluded.${quoteIdent(c)}`).join(', ')}`;
}

function requireFilter(where: string, verb: 'UPDATE' | 'DELETE'): void {
  if (!where) throw restError(400, '21000', `${verb} requires a WHERE clause`);
}

async function updateRows(ctx: Ctx, caller: Caller, req: IncomingMessage, res: ServerResponse, rel: Relation, q: URLSearchParams) {
  const body = await writeBody(req);
  if (!isObject(body)) throw restError(400, 'PGRST102', 'Empty or invalid json');
  const cols = bodyColumns(rel, [body], q);
  const p = new Params();
  const json = p.add(JSON.stringify(body));
  const where = whereClause(rel, q, p);
  requireFilter(where, 'UPDATE');
  if (cols.length === 0) return prefersRepresentation(req) ? sendJsonText(res, 200, '[]') : send(res, 204, null);
  const sets = cols.map((c) => `${quoteIdent(c)} = (select ${quoteIdent(c)} from json_populate_record(null::${table(rel)}, ${json}::json))`);
  await answerWrite(ctx, caller, req, res, rel, q, `update ${table(rel)} as _t set ${sets.join(', ')} ${where}`, p, 200);
}

async function deleteRows(ctx: Ctx, caller: Caller, req: IncomingMessage, res: ServerResponse, rel: Relation, q: URLSearchParams) {
  const p = new Params();
  const where = whereClause(rel, q, p);
  requireFilter(where, 'DELETE');
  await answerWrite(ctx, caller, req, res, rel, q, `delete from ${table(rel)} as _t ${where}`, p, 200);
}

function fnNotFound(name: string, keys: string[]): ApiError {
  const sig = keys.slice().sort().join(', ');
  return restError(404, 'PGRST202', `Could not find the function public.${name}(${sig}) in the schema cache`,
    `Searched for the function public.${name} with parameters ${sig || 'none'} or with a single unnamed json/jsonb parameter, but no matches were found in the schema cache.`);
}

/** A call's statement, which depends only on the function, the argument names and the answer's shape. */
interface RpcStatement {
  text: string;
  name: string | undefined;
  /** Whether the JSON body is its one parameter. */
  takesBody: boolean;
}

/** Statements built for each function of the catalog (a reload makes new functions, and new statements). */
const rpcStatements = new WeakMap<Fn, Map<string, RpcStatement>>();

/** `fn(a => _a.a, ...)` reading the named arguments from the JSON body ($1) through json_to_record. */
function callSql(fn: Fn, keys: string[]): { call: string; from: string } {
  const args = fn.args.filter((a) => keys.includes(a.name));
  const call = `public.${quoteIdent(fn.name)}(${args.map((a) => `${quoteIdent(a.name)} => _a.${quoteIdent(a.name)}`).join(', ')})`;
  const from = args.length === 0 ? ''
    : `json_to_record($1::json) as _a(${args.map((a) => `${quoteIdent(a.name)} ${a.type}`).join(', ')})`;
  return { call, from };
}

/** The statement of a call, by what the function returns; every kind answers one row. */
function rpcSql(fn: Fn, call: string, from: string, single: boolean): string {
  const lateral = `${from ? `${from}, ` : ''}lateral ${call} _f`;
  switch (fn.result) {
    case 'void': return `select ${call} ${from ? `from ${from}` : ''}`;
    case 'scalar': return `select to_json(${call})::text as v ${from ? `from ${from}` : ''}`;
    // A function of one row answers an object, or null for none.
    case 'row': return shaped(`select _f.* from ${lateral}`, single ? 'single' : 'first');
    case 'rows': return shaped(`select _f.* from ${lateral}`, shapeOf(single));
    case 'scalars': return `select ${rowCount(single, 'count(*)::int')} as n, coalesce(json_agg(_f), '[]')::text as body,
      (json_agg(_f) -> 0)::text as first from ${lateral}`;
  }
}

function rpcStatement(ctx: Ctx, fn: Fn, keys: string[], single: boolean): RpcStatement {
  let built = rpcStatements.get(fn);
  if (!built) rpcStatements.set(fn, (built = new Map()));
  const key = `${single ? 1 : 0}${keys.join('\0')}`;
  let st = built.get(key);
  if (!st) {
    const { call, from } = callSql(fn, keys);
    const text = rpcSql(fn, call, from, single);
    st = { text, name: ctx.catalog.statementName(text), takesBody: from !== '' };
    built.set(key, st);
  }
  return st;
}

function rpcAnswer(fn: Fn, row: (Shaped & { v?: string | null }) | undefined, single: boolean): Answer {
  switch (fn.result) {
    case 'void': return { status: 204, json: null };
    case 'scalar': return { status: 200, json: row?.v ?? 'null' };
    case 'row': return { status: 200, json: row!.first ?? 'null' };
    case 'rows':
    case 'scalars': return rowsAnswer(200, row!, single);
  }
}

async function rpc(ctx: Ctx, caller: Caller, req: IncomingMessage, res: ServerResponse, name: string) {
  if (req.method !== 'POST') throw restError(405, 'PGRST101', 'Only POST is supported for rpc here');
  const { text: raw, value } = await readJsonText(req, JSON_BODY_LIMIT);
  const body = value === undefined ? {} : value;
  if (!isObject(body)) throw restError(400, 'PGRST102', 'Empty or invalid json');
  const keys = Object.keys(body);
  const fn = await ctx.catalog.fn(name, keys);
  if (!fn) throw fnNotFound(name, keys);
  const single = wantsObject(req);
  const st = rpcStatement(ctx, fn, keys, single);
  // The body was read as strict JSON: PostgreSQL reads the arguments from its own text.
  sendAnswer(res, await answered<Shaped & { v?: string | null }>(ctx, caller,
    { name: st.name, text: st.text, values: st.takesBody ? [raw] : [] }, (r) => rpcAnswer(fn, r.rows[0], single)));
}

export async function handleRest(
  ctx: Ctx, caller: Caller, req: IncomingMessage, res: ServerResponse, path: string, query: URLSearchParams,
): Promise<void> {
  checkProfile(req);
  const segs = path.split('/').filter(Boolean).map(decodeURIComponent);
  const rpcName = segs.length === 2 && segs[0] === 'rpc' ? segs[1]! : null;
  const who = subjectOf(caller, addressOf(req));
  await ctx.limits.chargeRequest('rest', req, res, who,
    rpcName !== null && NAME_CHECK_FUNCTIONS.includes(rpcName) ? ['rest', 'name_checks'] : ['rest']);
  if (!who) return serveRest(ctx, caller, req, res, segs, rpcName, query);
  // The caller's calls beyond its share of the pool wait for its own earlier ones.
  // Calls that never finish mean the database is not answering them, which is no fault of the caller's.
  const done = await ctx.inFlight.run(subjectKey(who), DB_CONNECT_TIMEOUT_MS, () => serveRest(ctx, caller, req, res, segs, rpcName, query),
    (err) => resourceFailure(err) === 'unavailable' || (err instanceof ApiError && err.status === 503));
  if ('noSlot' in done) throw done.noSlot === 'stalled' ? resourceError('unavailable', 'rest') : tooManyRequests('rest', 1);
}

async function serveRest(
  ctx: Ctx, caller: Caller, req: IncomingMessage, res: ServerResponse, segs: string[], rpcName: string | null, query: URLSearchParams,
): Promise<void> {
  if (rpcName !== null) return rpc(ctx, caller, req, res, rpcName);
  if (segs.length !== 1) throw restError(404, 'PGRST125', 'Invalid path specified in request URL');
  const rel = await relationOf(ctx, segs[0]!);
  switch (req.method) {
    case 'GET': return readRows(ctx, caller, req, res, rel, query);
    case 'POST': return insertRows(ctx, caller, req, res, rel, query);
    case 'PATCH': return updateRows(ctx, caller, req, res, rel, query);
    case 'DELETE': return deleteRows(ctx, caller, req, res, rel, query);
    default: throw restError(405, 'PGRST117', `Unsupported HTTP method: ${req.method}`);
  }
}
