// PostgREST query-string grammar (the subset the interface uses) turned into SQL fragments.
// Column names are checked against the relation; every value becomes a bound parameter.
import { quoteIdent, type Relation } from './catalog.ts';
import { restError, type ApiError } from './errors.ts';

export class Params {
  readonly values: unknown[] = [];
  add(v: unknown): string {
    this.values.push(v);
    return `$${this.values.length}`;
  }
}

export const RESERVED = new Set(['select', 'order', 'limit', 'offset', 'on_conflict', 'columns', 'or', 'and']);

const parseError = (message: string, details: string | null = null): ApiError => restError(400, 'PGRST100', message, details);

export function unknownColumn(rel: Relation, col: string): ApiError {
  return restError(400, '42703', `column ${rel.name}.${col} does not exist`);
}

export function column(rel: Relation, name: string, alias = '_t'): string {
  if (!rel.columns.has(name)) throw unknownColumn(rel, name);
  return `${alias}.${quoteIdent(name)}`;
}

/** `select=a,b,alias:c` or `*`; embedded resources are not served. */
export function selectList(rel: Relation, select: string | null, alias = '_t'): string {
  if (select === null || select.trim() === '' || select.trim() === '*') return `${alias}.*`;
  return select.split(',').map((raw) => {
    const item = raw.trim();
    if (item === '*') return `${alias}.*`;
    if (item.includes('(')) throw parseError('Embedded resources are not supported', item);
    const m = /^(?:([^:]+):)?([^:]+)$/.exec(item);
    if (!m) throw parseError('Failed to parse select parameter', item);
    const [, as, name] = m;
    return as ? `${column(rel, name!, alias)} as ${quoteIdent(as)}` : column(rel, name!, alias);
  }).join(', ');
}

/** Splits on top-level commas, keeping parentheses and double-quoted parts together. */
export function splitTopLevel(s: string): string[] {
  const out: string[] = [];
  let depth = 0;
  let quoted = false;
  let cur = '';
  for (let i = 0; i < s.length; i++) {
    const ch = s[i]!;
    if (quoted) {
      if (ch === '\\' && i + 1 < s.length) { cur += ch + s[++i]; continue; }
      if (ch === '"') quoted = false;
    } else if (ch === '"') quoted = true;
    else if (ch === '(') depth++;
    else if (ch === ')') depth--;
    else if (ch === ',' && depth === 0) { out.push(cur); cur = ''; continue; }
    if (depth < 0) throw parseError('Unbalanced parentheses', s);
    cur += ch;
  }
  if (quoted || depth !== 0) throw parseError('Unbalanced quotes or parentheses', s);
  out.push(cur);
  return out;
}

function unquote(v: string): string {
  return v.length >= 2 && v.startsWith('"') && v.endsWith('"') ? v.slice(1, -1).replace(/\\(.)/g, '$1') : v;
}

const COMPARE: Record<string, string> = { eq: '=', neq: '<>', gt: '>', gte: '>=', lt: '<', lte: '<=' };
const IS_VALUES: Record<string, string> = { null: 'null', not_null: 'not null', true: 'true', false: 'false', unknown: 'unknown' };

/** One `op.value` (optionally `not.op.value`) applied to a column. */
export function condition(rel: Relation, col: string, expr: string, p: Params, inTree = false): string {
  let negate = false;
  if (expr.startsWith('not.')) { negate = true; expr = expr.slice(4); }
  const dot = expr.indexOf('.');
  if (dot < 0) throw parseError('Failed to parse filter', `${col}=${expr}`);
  const op = expr.slice(0, dot);
  let value = expr.slice(dot + 1);
  if (inTree && op !== 'in') value = unquote(value);
  const c = column(rel, col);
  let sql: string;
  if (op in COMPARE) sql = `${c} ${COMPARE[op]} ${p.add(value)}`;
  else if (op === 'like' || op === 'ilike') sql = `${c}::text ${op} ${p.add(value.replace(/\*/g, '%'))}`;
  else if (op === 'in') {
    if (!value.startsWith('(') || !value.endsWith(')')) throw parseError('Failed to parse in filter', value);
    const inner = value.slice(1, -1);
    const items = inner === '' ? [] : splitTopLevel(inner).map((v) => unquote(v.trim()));
    sql = `${c} = any(${p.add(items)})`;
  } else if (op === 'is') {
    const v = IS_VALUES[value.toLowerCase()];
    if (!v) throw parseError('Failed to parse is filter', value);
    sql = `${c} is ${v}`;
  } else throw parseError(`Unknown operator "${op}"`, expr);
  return negate ? `not (${sql})` : sql;
}

/** `or=(a.eq.1,and(b.gt.2,c.is.null))` and friends. */
export function logicTree(rel: Relation, kind: 'or' | 'and', body: string, p: Params, negate = false): string {
  if (!body.startsWith('(') || !body.endsWith(')')) throw parseError(`Failed to parse logic tree ${kind}`, body);
  const parts = splitTopLevel(body.slice(1, -1)).map((item) => {
    let it = item.trim();
    let neg = false;
    if (it.startsWith('not.')) { neg = true; it = it.slice(4); }
    const nested = /^(or|and)(\(.*\))$/s.exec(it);
    if (nested) return logicTree(rel, nested[1] as 'or' | 'and', nested[2]!, p, neg);
    const dot = it.indexOf('.');
    if (dot < 0) throw parseError('Failed to parse logic tree item', it);
    const sql = condition(rel, it.slice(0, dot), it.slice(dot + 1), p, true);
    return neg ? `not (${sql})` : sql;
  });
  const joined = `(${parts.join(kind === 'or' ? ' or ' : ' and ')})`;
  return negate ? `not ${joined}` : joined;
}

/** Every filter of the query string, joined with and. */
export function whereClause(rel: Relation, query: URLSearchParams, p: Params): string {
  const conds: string[] = [];
  for (const [key, value] of query) {
    if (key === 'or' || key === 'and') conds.push(logicTree(rel, key, value, p));
    else if (key === 'not.or' || key === 'not.and') conds.push(logicTree(rel, key.slice(4) as 'or' | 'and', value, p, true));
    else if (!RESERVED.has(key)) conds.push(condition(rel, key, value, p));
  }
  return conds.length ? `where ${conds.join(' and ')}` : '';
}

export function orderClause(rel: Relation, order: string | null): string {
  if (!order) return '';
  const terms = order.split(',').map((term) => {
    const [col, ...mods] = term.trim().split('.');
    let sql = column(rel, col!);
    for (const m of mods) {
      if (m === 'asc' || m === 'desc') sql += ` ${m}`;
      else if (m === 'nullsfirst') sql += ' nulls first';
      else if (m === 'nullslast') sql += ' nulls last';
      else throw parseError('Failed to parse order', term);
    }
    return sql;
  });
  return `order by ${terms.join(', ')}`;
}

function nonNegativeInt(name: string, v: string | null): number | null {
  if (v === null) return null;
  if (!/^\d{1,9}$/.test(v)) throw parseError(`Failed to parse ${name}`, v);
  return Number(v);
}

export function limitClause(query: URLSearchParams, p: Params): string {
  const limit = nonNegativeInt('limit', query.get('limit'));
  const offset = nonNegativeInt('offset', query.get('offset'));
  return [limit !== null ? `limit ${p.add(limit)}` : '', offset !== null ? `offset ${p.add(offset)}` : ''].join(' ');
}
