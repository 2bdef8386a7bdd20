// PostgREST subset (/rest/v1): table reads and writes and rpc, each run as the caller so row
// security and grants decide. Results are built as JSON by PostgreSQL itself.
import type { IncomingMessage, ServerResponse } from 'node:http';
import type { Caller } from './caller.ts';
import { quoteIdent, type Fn, type Relation } from './catalog.ts';
import { DB_CONNECT_TIMEOUT_MS, JSON_BODY_LIMIT, NAME_CHECK_FUNCTIONS } from './constants.ts';
import type { Ctx } from './context.ts';
import { statementAsCaller } from './db.ts';
import { ApiError, resourceError, resourceFailure, restError, tooManyRequests } from './errors.ts';
import { header, isObject, readJson, send, sendJsonText } from './http.ts';
import { addressOf, subjectKey, subjectOf } from './limits/index.ts';
import { Params, column, limitClause, orderClause, selectList, whereClause } from './rest_query.ts';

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
  body: string;
  first: string | null;
}

/** Wraps a row source so PostgreSQL answers the row count, the JSON array and its first element. */
export function shaped(source: string): string {
  return `select count(*)::int as n, coalesce(json_agg(_r), '[]')::text as body, (json_agg(_r) -> 0)::text as first
          from (${source}) _r`;
}

/** What to answer, decided inside the transaction so a refused single object rolls it back. */
interface Answer {
  status: number;
  json: string | null;
}

function rowsAnswer(status: number, r: Shaped, single: boolean): Answer {
  if (!single) return { status, json: r.body };
  if (r.n !== 1) throw singleError(r.n);
  return { status, json: r.first };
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
  const text = shaped(source);
  sendAnswer(res, await statementAsCaller<Shaped, Answer>(ctx.pools, caller,
    { name: ctx.catalog.statementName(text), text, values: p.values }, (r) => rowsAnswer(200, r.rows[0]!, single), single));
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
    await statementAsCaller(ctx.pools, caller, { text: statement, values: p.values }, () => undefined, false);
    return send(res, okStatus === 201 ? 201 : 204, null);
  }
  const sql = `with _w as (${statement} returning *) ${shaped(`select ${selectList(rel, q.get('select'), '_w')} from _w`)}`;
  const single = wantsObject(req);
  sendAnswer(res, await statementAsCaller<Shaped, Answer>(ctx.pools, caller, { text: sql, values: p.values },
    (r) => rowsAnswer(okStatus, r.rows[0]!, single), single));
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

/** `fn(a => _a.a, ...)` reading the named arguments from the JSON body through json_to_record. */
function callSql(fn: Fn, keys: string[], p: Params, body: Record<string, unknown>): { call: string; from: string } {
  const args = fn.args.filter((a) => keys.includes(a.name));
  const call = `public.${quoteIdent(fn.name)}(${args.map((a) => `${quoteIdent(a.name)} => _a.${quoteIdent(a.name)}`).join(', ')})`;
  const from = args.length === 0 ? ''
    : `json_to_record(${p.add(JSON.stringify(body))}::json) as _a(${args.map((a) => `${quoteIdent(a.name)} ${a.type}`).join(', ')})`;
  return { call, from };
}

/** The statement of a call, by what the function returns; every kind answers one row. */
function rpcSql(fn: Fn, call: string, from: string): string {
  const lateral = `${from ? `${from}, ` : ''}lateral ${call} _f`;
  switch (fn.result) {
    case 'void': return `select ${call} ${from ? `from ${from}` : ''}`;
    case 'scalar': return `select to_json(${call})::text as v ${from ? `from ${from}` : ''}`;
    case 'row':
    case 'rows': return shaped(`select _f.* from ${lateral}`);
    case 'scalars': return `select count(*)::int as n, coalesce(json_agg(_f), '[]')::text as body,
      (json_agg(_f) -> 0)::text as first from ${lateral}`;
  }
}

function rpcAnswer(fn: Fn, row: (Shaped & { v?: string | null }) | undefined, single: boolean): Answer {
  switch (fn.result) {
    case 'void': return { status: 204, json: null };
    case 'scalar': return { status: 200, json: row?.v ?? 'null' };
    case 'row':
      if (row!.n !== 1 && single) throw singleError(row!.n);
      return { status: 200, json: row!.first ?? 'null' };
    case 'rows':
    case 'scalars': return rowsAnswer(200, row!, single);
  }
}

async function rpc(ctx: Ctx, caller: Caller, req: IncomingMessage, res: ServerResponse, name: string) {
  if (req.method !== 'POST') throw restError(405, 'PGRST101', 'Only POST is supported for rpc here');
  const raw = await readJson(req, JSON_BODY_LIMIT);
  const body = raw === undefined ? {} : raw;
  if (!isObject(body)) throw restError(400, 'PGRST102', 'Empty or invalid json');
  const keys = Object.keys(body);
  const fn = await ctx.catalog.fn(name, keys);
  if (!fn) throw fnNotFound(name, keys);
  const p = new Params();
  const { call, from } = callSql(fn, keys, p, body);
  const single = wantsObject(req);
  // Only a single-object answer can be refused, and a refusal must roll the call back.
  const text = rpcSql(fn, call, from);
  sendAnswer(res, await statementAsCaller<Shaped & { v?: string | null }, Answer>(ctx.pools, caller,
    { name: ctx.catalog.statementName(text), text, values: p.values }, (r) => rpcAnswer(fn, r.rows[0], single), single));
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
