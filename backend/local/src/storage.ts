// Storage subset (/storage/v1): objects are rows of storage.objects written as the caller, so the
// bucket policies decide; the bytes are files in the data folder named by the object's id.
import { createHash, randomBytes } from 'node:crypto';
import { mkdirSync } from 'node:fs';
import { readFile, rename, unlink, writeFile } from 'node:fs/promises';
import type { IncomingMessage, ServerResponse } from 'node:http';
import { join } from 'node:path';
import { resolveCaller, type Caller } from './caller.ts';
import { DATA, JSON_BODY_LIMIT, STORAGE_BODY_LIMIT, STORAGE_LIST_MAX, STORAGE_PATH_MAX } from './constants.ts';
import type { Ctx } from './context.ts';
import { asCaller } from './db.ts';
import { callerError, storageError, tooLargeError, type ApiError } from './errors.ts';
import { header, isObject, readBody, readJson, send, sendJson } from './http.ts';
import { boundaryOf, parseMultipart } from './multipart.ts';

interface Bucket {
  id: string;
  public: boolean;
  file_size_limit: string | null;
  allowed_mime_types: string[] | null;
}

interface ObjectRow {
  id: string;
  bucket_id: string;
  name: string;
  owner: string | null;
  created_at: Date;
  updated_at: Date;
  last_accessed_at: Date;
  metadata: Record<string, unknown> | null;
}

const MULTIPART_OVERHEAD = 64 * 1024;
const BUCKET_RE = /^[A-Za-z0-9_.-]{1,63}$/;

const invalidKey = (key: string): ApiError => storageError(400, '400', 'InvalidKey', `Invalid key: ${key}`);
const notFound = (): ApiError => storageError(404, '404', 'not_found', 'Object not found');

/** An object name: relative, no empty, `.` or `..` segment, no backslash or control character. */
export function checkKey(key: string): string {
  const segs = key.split('/');
  const bad = key === '' || Buffer.byteLength(key) > STORAGE_PATH_MAX || /[\\\u0000-\u001f\u007f]/.test(key) ||
    segs.some((s) => s === '' || s === '.' || s === '..');
  if (bad) throw invalidKey(key);
  return key;
}

function objectsDir(ctx: Ctx): string {
  const dir = join(ctx.dataDir, DATA.objects);
  mkdirSync(dir, { recursive: true, mode: 0o700 });
  return dir;
}

async function bucketOf(ctx: Ctx, id: string): Promise<Bucket> {
  if (!BUCKET_RE.test(id)) throw storageError(400, '404', 'Bucket not found', 'Bucket not found');
  const r = await ctx.pools.admin.query<Bucket>(
    'select id, public, file_size_limit::text, allowed_mime_types from storage.buckets where id = $1', [id]);
  if (!r.rows[0]) throw storageError(400, '404', 'Bucket not found', 'Bucket not found');
  return r.rows[0];
}

interface Upload {
  data: Buffer;
  mimetype: string;
  cacheControl: string;
}

/** The bucket's type list as hosted storage reads it: exact types, or `type/*` for a family. */
function typeAllowed(bucket: Bucket, mimetype: string): boolean {
  const allowed = bucket.allowed_mime_types;
  if (allowed === null) return true;
  return allowed.some((a) => {
    const t = a.toLowerCase();
    return t === mimetype || (t.endsWith('/*') && mimetype.startsWith(t.slice(0, -1)));
  });
}

async function readUpload(req: IncomingMessage, bucket: Bucket): Promise<Upload> {
  const sizeLimit = bucket.file_size_limit === null ? Infinity : Number(bucket.file_size_limit);
  const limit = Math.min(STORAGE_BODY_LIMIT, sizeLimit + MULTIPART_OVERHEAD);
  const body = await readBody(req, limit);
  const type = header(req, 'content-type') ?? 'application/octet-stream';
  let upload: Upload;
  if (/^multipart\/form-data/i.test(type)) {
    const boundary = boundaryOf(type);
    const parts = boundary ? parseMultipart(body, boundary) : null;
    if (!parts) throw storageError(400, '400', 'Invalid Request', 'Malformed multipart body');
    const file = parts.find((p) => p.filename !== null) ?? parts.find((p) => p.name === '');
    if (!file) throw storageError(400, '400', 'Invalid Request', 'No file in the multipart body');
    const cache = parts.find((p) => p.name === 'cacheControl')?.data.toString('utf8') ?? '3600';
    upload = { data: file.data, mimetype: file.contentType ?? 'application/octet-stream', cacheControl: cache };
  } else {
    upload = { data: body, mimetype: type, cacheControl: header(req, 'cache-control') ?? '3600' };
  }
  if (upload.data.length > sizeLimit) throw tooLargeError('storage');
  upload.mimetype = upload.mimetype.split(';')[0]!.trim().toLowerCase();
  if (!typeAllowed(bucket, upload.mimetype)) {
    throw storageError(415, '415', 'invalid_mime_type', `mime type ${upload.mimetype || '(none)'} is not supported`);
  }
  upload.cacheControl = /^\d{1,9}$/.test(upload.cacheControl) ? `max-age=${upload.cacheControl}` : 'max-age=3600';
  return upload;
}

async function upload(ctx: Ctx, caller: Caller, req: IncomingMessage, res: ServerResponse, bucketId: string, key: string) {
  const bucket = await bucketOf(ctx, bucketId);
  const up = await readUpload(req, bucket);
  const upsert = req.method === 'PUT' ? 'update' : header(req, 'x-upsert') === 'true' ? 'upsert' : 'insert';
  const metadata = JSON.stringify({
    size: up.data.length, mimetype: up.mimetype, cacheControl: up.cacheControl, contentLength: up.data.length,
    eTag: `"${createHash('md5').update(up.data).digest('hex')}"`, lastModified: new Date().toISOString(), httpStatusCode: 200,
  });
  const dir = objectsDir(ctx);
  const tmp = join(dir, `.upload-${randomBytes(8).toString('hex')}`);
  await writeFile(tmp, up.data, { mode: 0o600 });
  try {
    const id = await asCaller(ctx.pools, caller, async (c) => {
      const values = [bucket.id, key, caller.userId, metadata];
      const sql = {
        insert: `insert into storage.objects (bucket_id, name, owner, owner_id, metadata) values ($1, $2, $3::uuid, $3::text, $4) returning id`,
        upsert: `insert into storage.objects (bucket_id, name, owner, owner_id, metadata) values ($1, $2, $3::uuid, $3::text, $4)
                 on conflict (bucket_id, name) do update set metadata = excluded.metadata, owner = excluded.owner,
                 owner_id = excluded.owner_id, updated_at = now() returning id`,
        update: `update storage.objects set metadata = $4, owner = $3::uuid, owner_id = $3::text, updated_at = now()
                 where bucket_id = $1 and name = $2 returning id`,
      }[upsert];
      const r = await c.query<{ id: string }>(sql, values);
      if (!r.rows[0]) throw notFound();
      return r.rows[0].id;
    });
    await rename(tmp, join(dir, id));
    sendJson(res, 200, { Key: `${bucket.id}/${key}`, Id: id });
  } catch (e) {
    await unlink(tmp).catch(() => undefined);
    throw e;
  }
}

function likePrefix(prefix: string): string {
  return prefix.replace(/[\\%_]/g, (ch) => `\\${ch}`);
}

async function list(ctx: Ctx, caller: Caller, req: IncomingMessage, res: ServerResponse, bucketId: string) {
  const bucket = await bucketOf(ctx, bucketId);
  const body = await readJson(req, JSON_BODY_LIMIT);
  const b = isObject(body) ? body : {};
  const prefix = typeof b.prefix === 'string' ? b.prefix.replace(/\/+$/, '') : '';
  if (prefix !== '') checkKey(prefix);
  const limit = Math.min(Number.isInteger(b.limit) && (b.limit as number) > 0 ? (b.limit as number) : 100, STORAGE_LIST_MAX);
  const offset = Number.isInteger(b.offset) && (b.offset as number) > 0 ? (b.offset as number) : 0;
  const search = typeof b.search === 'string' ? b.search.toLowerCase() : '';
  const sortBy = isObject(b.sortBy) ? b.sortBy : {};
  const column = ['name', 'created_at', 'updated_at', 'last_accessed_at'].includes(sortBy.column as string) ? (sortBy.column as keyof ObjectRow) : 'name';
  const desc = sortBy.order === 'desc';
  const start = prefix === '' ? '' : `${prefix}/`;
  const rows = await asCaller(ctx.pools, caller, (c) => c.query<ObjectRow>(
    `select id, bucket_id, name, owner, created_at, updated_at, last_accessed_at, metadata from storage.objects
     where bucket_id = $1 and name like $2 escape '\\' order by name`, [bucket.id, `${likePrefix(start)}%`]));
  const folders = new Set<string>();
  const entries: Record<string, unknown>[] = [];
  for (const o of rows.rows) {
    const rest = o.name.slice(start.length);
    const slash = rest.indexOf('/');
    if (slash >= 0) {
      const folder = rest.slice(0, slash);
      if (!folders.has(folder)) {
        folders.add(folder);
        entries.push({ name: folder, id: null, updated_at: null, created_at: null, last_accessed_at: null, metadata: null });
      }
      continue;
    }
    entries.push({
      name: rest, id: o.id, updated_at: o.updated_at.toISOString(), created_at: o.created_at.toISOString(),
      last_accessed_at: o.last_accessed_at.toISOString(), metadata: o.metadata,
    });
  }
  const shown = entries.filter((e) => (e.name as string).toLowerCase().startsWith(search));
  shown.sort((x, y) => {
    const a = String(x[column] ?? ''), b2 = String(y[column] ?? '');
    return (a < b2 ? -1 : a > b2 ? 1 : 0) * (desc ? -1 : 1);
  });
  sendJson(res, 200, shown.slice(offset, offset + limit));
}

async function remove(ctx: Ctx, caller: Caller, req: IncomingMessage, res: ServerResponse, bucketId: string) {
  const bucket = await bucketOf(ctx, bucketId);
  const body = await readJson(req, JSON_BODY_LIMIT);
  if (!isObject(body) || !Array.isArray(body.prefixes) || !body.prefixes.every((p) => typeof p === 'string')) {
    throw storageError(400, '400', 'Invalid Request', 'Body must be {"prefixes": [<object names>]}');
  }
  const names = (body.prefixes as string[]).map(checkKey);
  // The storage API is the one path allowed to delete object rows (storage.protect_delete).
  const removed = await asCaller(ctx.pools, caller, async (c) => {
    await c.query(`select set_config('storage.allow_delete_query', 'true', true)`);
    return c.query<ObjectRow>(
      `delete from storage.objects where bucket_id = $1 and name = any($2)
       returning id, bucket_id, name, owner, created_at, updated_at, last_accessed_at, metadata`, [bucket.id, names]);
  });
  const dir = objectsDir(ctx);
  await Promise.all(removed.rows.map((o) => unlink(join(dir, o.id)).catch(() => undefined)));
  sendJson(res, 200, removed.rows.map((o) => ({
    ...o, created_at: o.created_at.toISOString(), updated_at: o.updated_at.toISOString(),
    last_accessed_at: o.last_accessed_at.toISOString(),
  })));
}

/** Public read of a public bucket (no policy, as hosted), or an authenticated read through them. */
async function download(ctx: Ctx, caller: Caller | null, req: IncomingMessage, res: ServerResponse, bucketId: string, key: string) {
  const bucket = await bucketOf(ctx, bucketId);
  if (caller === null && !bucket.public) throw notFound();
  const sql = 'select id, metadata from storage.objects where bucket_id = $1 and name = $2';
  const r = caller === null
    ? await ctx.pools.admin.query<Pick<ObjectRow, 'id' | 'metadata'>>(sql, [bucket.id, key])
    : await asCaller(ctx.pools, caller, (c) => c.query<Pick<ObjectRow, 'id' | 'metadata'>>(sql, [bucket.id, key]));
  const o = r.rows[0];
  if (!o) throw notFound();
  const data = await readFile(join(objectsDir(ctx), o.id)).catch(() => null);
  if (!data) throw notFound();
  const meta = o.metadata ?? {};
  send(res, 200, req.method === 'HEAD' ? null : data, {
    'content-type': typeof meta.mimetype === 'string' ? meta.mimetype : 'application/octet-stream',
    'content-length': String(data.length),
    'cache-control': typeof meta.cacheControl === 'string' ? meta.cacheControl : 'max-age=3600',
    ...(typeof meta.eTag === 'string' ? { etag: meta.eTag } : {}),
    // Stored files are never run as pages of this origin.
    'x-content-type-options': 'nosniff',
    'content-security-policy': "default-src 'none'; sandbox",
  });
}

function splitObjectPath(rest: string[]): { bucket: string; key: string } {
  const [bucket, ...segs] = rest;
  if (!bucket) throw storageError(400, '400', 'Invalid Request', 'Missing bucket');
  return { bucket, key: checkKey(segs.join('/')) };
}

export async function handleStorage(ctx: Ctx, req: IncomingMessage, res: ServerResponse, path: string): Promise<void> {
  // Keep the raw segments: a decoded "%2F" must not become a separator.
  let segs: string[];
  try {
    segs = path.split('/').slice(1).map(decodeURIComponent);
  } catch {
    throw invalidKey(path);
  }
  if (segs[0] !== 'object') throw storageError(404, '404', 'not_found', 'Not found');
  const rest = segs.slice(1);
  if (rest[0] === 'public' && (req.method === 'GET' || req.method === 'HEAD')) {
    const { bucket, key } = splitObjectPath(rest.slice(1));
    return download(ctx, null, req, res, bucket, key);
  }
  const who = resolveCaller(req, ctx.secrets, ctx.sessions);
  if (!who.ok) throw callerError('storage', who.reason);
  const caller = who.caller;
  if (rest[0] === 'list' && req.method === 'POST' && rest.length === 2) return list(ctx, caller, req, res, rest[1]!);
  if (rest[0] === 'authenticated' && req.method === 'GET') {
    const { bucket, key } = splitObjectPath(rest.slice(1));
    return download(ctx, caller, req, res, bucket, key);
  }
  if (req.method === 'DELETE' && rest.length === 1) return remove(ctx, caller, req, res, rest[0]!);
  if (req.method === 'POST' || req.method === 'PUT') {
    const { bucket, key } = splitObjectPath(rest);
    return upload(ctx, caller, req, res, bucket, key);
  }
  if (req.method === 'GET') {
    const { bucket, key } = splitObjectPath(rest);
    return download(ctx, caller, req, res, bucket, key);
  }
  throw storageError(405, '405', 'Method not allowed', 'Method not allowed');
}
