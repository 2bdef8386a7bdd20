// The HTTP front door: CORS, routing by API area, and the one catch that turns any failure into
// that area's error answer. The server keeps serving whatever a request does.
import { createServer, type IncomingMessage, type Server, type ServerResponse } from 'node:http';
import { handleAuth } from './auth.ts';
import { resolveCaller } from './caller.ts';
import { CORS_ALLOW_HEADERS, CORS_ALLOW_METHODS, WORKER_HEADER } from './constants.ts';
import type { Ctx } from './context.ts';
import { callerError, DATABASE_UNAVAILABLE, resourceFailure, toApiError, type Area } from './errors.ts';
import { handleFunctions } from './functions.ts';
import { sendJson } from './http.ts';
import { serveOutbox } from './outbox.ts';
import { BROADCAST_PATH, handleBroadcastRoute, realtimeUpgrade } from './realtime/index.ts';
import { handleRest } from './rest.ts';
import { handleStorage } from './storage.ts';

/** Which serving process answered: every response and socket upgrade names it. */
const WORKER_PID = String(process.pid);

function cors(res: ServerResponse): void {
  // Tokens travel in headers, never in cookies, so any origin may call (as on hosted projects).
  res.setHeader('access-control-allow-origin', '*');
  res.setHeader('access-control-allow-headers', CORS_ALLOW_HEADERS);
  res.setHeader('access-control-allow-methods', CORS_ALLOW_METHODS);
  res.setHeader('access-control-expose-headers', 'content-range, x-supabase-api-version, x-relay-error, retry-after');
  res.setHeader('access-control-max-age', '3600');
}

/**
 * Only loopback names may address this server: a page whose own domain resolves to 127.0.0.1
 * (DNS rebinding) would otherwise be same-origin with the outbox and the API.
 */
export function loopbackHost(host: string | undefined): boolean {
  return !!host && /^(127\.0\.0\.1|localhost|\[::1\])(:\d+)?$/i.test(host);
}

function areaOf(path: string): { area: Area; rest: string } | null {
  const m = /^\/(auth|rest|storage|functions)\/v1(\/.*)?$/.exec(path);
  if (!m) return null;
  return { area: m[1] as Area, rest: m[2] ?? '/' };
}

/** The path exactly as sent: URL parsing would resolve `..` segments before storage can refuse them. */
function rawPath(req: IncomingMessage): string {
  return (req.url ?? '/').split('?')[0]!;
}

/** Healthy means serving: the database answers too. */
async function health(ctx: Ctx, res: ServerResponse): Promise<void> {
  try {
    await ctx.pools.admin.query('select 1');
  } catch (e) {
    if (!resourceFailure(e)) throw e;
    return sendJson(res, 503, { ok: false, message: DATABASE_UNAVAILABLE }, { 'retry-after': '2' });
  }
  sendJson(res, 200, { ok: true });
}

async function route(ctx: Ctx, req: IncomingMessage, res: ServerResponse, url: URL): Promise<void> {
  const path = url.pathname;
  if (path === '/health') return health(ctx, res);
  if (path === '/outbox' || path === '/outbox.json') {
    return serveOutbox(ctx.pools.admin, res, path.endsWith('.json') || url.searchParams.get('format') === 'json');
  }
  if (path === BROADCAST_PATH || path.startsWith(`${BROADCAST_PATH}/`)) {
    return handleBroadcastRoute(ctx, req, res, path.slice(BROADCAST_PATH.length), url.searchParams);
  }
  const a = areaOf(path);
  if (!a) return sendJson(res, 404, { message: 'Not found' });
  switch (a.area) {
    case 'auth': return handleAuth(ctx, req, res, a.rest, url.searchParams);
    case 'storage': return handleStorage(ctx, req, res, rawPath(req).slice('/storage/v1'.length));
    case 'functions': return handleFunctions(ctx, req, res, a.rest);
    default: {
      const who = resolveCaller(req, ctx.secrets, ctx.sessions, url.searchParams);
      if (!who.ok) throw callerError('rest', who.reason);
      return handleRest(ctx, who.caller, req, res, a.rest, url.searchParams).catch((e: unknown) => {
        throw toApiError(e, 'rest', who.caller.role === 'anon');
      });
    }
  }
}

export function createApiServer(ctx: Ctx): Server {
  const server = createServer((req, res) => {
    if (!loopbackHost(req.headers.host)) {
      sendJson(res, 421, { message: 'Host not allowed' });
      return;
    }
    res.setHeader(WORKER_HEADER, WORKER_PID);
    // The outbox holds codes and links: no other origin may read it.
    if (!(req.url ?? '').startsWith('/outbox')) cors(res);
    if (req.method === 'OPTIONS') {
      res.writeHead(204);
      res.end();
      return;
    }
    const url = new URL(req.url ?? '/', 'http://localhost');
    route(ctx, req, res, url).catch((err: unknown) => {
      const area: Area = areaOf(url.pathname)?.area ?? 'plain';
      const e = toApiError(err, area, true);
      if (e.status >= 500) console.error(`${req.method} ${url.pathname} failed:`, err instanceof Error ? err.message : err);
      if (res.headersSent) {
        res.destroy();
        return;
      }
      sendJson(res, e.status, e.body, e.headers);
    });
  });
  const upgrade = realtimeUpgrade(ctx);
  server.on('upgrade', (req, socket, head) => {
    if (loopbackHost(req.headers.host)) upgrade(req, socket, head);
    else socket.end('HTTP/1.1 421 Misdirected Request\r\nconnection: close\r\n\r\n');
  });
  server.on('clientError', (_err, socket) => socket.destroy());
  return server;
}
