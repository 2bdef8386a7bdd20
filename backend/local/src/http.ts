// Small HTTP helpers shared by every API area.
import type { IncomingMessage, ServerResponse } from 'node:http';
import { BadJson, BodyTooLarge } from './errors.ts';
import { nestedTooDeep, NOT_UTF8, strictUtf8, TOO_DEEP } from './json.ts';

/**
 * Reads the whole body, refusing more than `limit` bytes. An oversized body is still drained (up to a
 * hard cap) so the client reads our 413 instead of a reset connection.
 */
export function readBody(req: IncomingMessage, limit: number): Promise<Buffer> {
  const hardCap = limit * 8;
  const declared = Number(req.headers['content-length'] ?? NaN);
  return new Promise((resolve, reject) => {
    if (declared > hardCap) {
      req.resume();
      reject(new BodyTooLarge());
      return;
    }
    const chunks: Buffer[] = [];
    let size = 0;
    let over = false;
    req.on('data', (chunk: Buffer) => {
      size += chunk.length;
      if (size > limit) {
        over = true;
        chunks.length = 0;
        if (size > hardCap) {
          req.destroy();
          reject(new BodyTooLarge());
        }
        return;
      }
      chunks.push(chunk);
    });
    req.on('end', () => (over ? reject(new BodyTooLarge()) : resolve(Buffer.concat(chunks))));
    req.on('error', reject);
  });
}

/** A JSON body as text and as the value it holds; an empty body is `undefined`. */
export function parseJsonText(buf: Buffer): { text: string; value: unknown } {
  const text = strictUtf8(buf);
  if (text === null) throw new BadJson(NOT_UTF8);
  if (text.trim() === '') return { text, value: undefined };
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch (e) {
    throw new BadJson(e instanceof Error ? e.message : 'invalid JSON');
  }
  if (nestedTooDeep(value)) throw new BadJson(TOO_DEEP);
  return { text, value };
}

/** Parses a JSON body; an empty body is `undefined`. */
export function parseJson(buf: Buffer): unknown {
  return parseJsonText(buf).value;
}

export async function readJsonText(req: IncomingMessage, limit: number): Promise<{ text: string; value: unknown }> {
  return parseJsonText(await readBody(req, limit));
}

export async function readJson(req: IncomingMessage, limit: number): Promise<unknown> {
  return parseJson(await readBody(req, limit));
}

export function isObject(v: unknown): v is Record<string, unknown> {
  return typeof v === 'object' && v !== null && !Array.isArray(v);
}

/** Headers every answer of a route carries (which process answered, CORS), as name, value, name, value. */
const carried = new WeakMap<ServerResponse, readonly string[]>();

/** Sets the headers every answer on `res` carries; an answer's own header of the same name wins. */
export function carryHeaders(res: ServerResponse, flat: readonly string[]): void {
  carried.set(res, flat);
}

/** The answer in one write of its head, built from a flat list (no per-header set-up). */
export function send(
  res: ServerResponse, status: number, body: string | Buffer | null,
  headers: Record<string, string> = {},
): void {
  const base = carried.get(res) ?? [];
  const flat: string[] = [];
  for (let i = 0; i < base.length; i += 2) if (!(base[i]! in headers)) flat.push(base[i]!, base[i + 1]!);
  for (const name in headers) flat.push(name, headers[name]!);
  res.writeHead(status, flat);
  res.end(body ?? undefined);
}

export function sendJson(res: ServerResponse, status: number, body: unknown, headers: Record<string, string> = {}): void {
  send(res, status, JSON.stringify(body), { 'content-type': 'application/json; charset=utf-8', ...headers });
}

/** Raw JSON text produced by PostgreSQL, sent as is. */
export function sendJsonText(res: ServerResponse, status: number, text: string, headers: Record<string, string> = {}): void {
  send(res, status, text, { 'content-type': 'application/json; charset=utf-8', ...headers });
}

/** What a request names: its path exactly as sent, and its query. */
export interface Target {
  path: string;
  query: URLSearchParams;
}

/**
 * The one reading of a request's target that routing, CORS and every area use. The path is never
 * resolved or decoded (`.`, `..` and `%2e` segments, `//`, an absolute form name no route), so a
 * route has exactly one spelling and no decision can read another path than the one routed.
 */
export function requestTarget(url: string | undefined): Target {
  const raw = url ?? '/';
  const q = raw.indexOf('?');
  return q < 0 ? { path: raw, query: new URLSearchParams() } : { path: raw.slice(0, q), query: new URLSearchParams(raw.slice(q + 1)) };
}

export function header(req: IncomingMessage, name: string): string | undefined {
  const v = req.headers[name];
  return Array.isArray(v) ? v[0] : v;
}
