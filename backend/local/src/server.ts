// The HTTP front door: CORS, routing by API area, and the one catch that turns any failure into
// that area's error answer. The server keeps serving whatever a request does.
import { createServer, type IncomingMessage, type Server, type ServerResponse } from 'node:http';
import { handleAuth } from './auth.ts';
import { resolveCaller } from './caller.ts';
import { CORS_ALLOW_HEADERS, CORS_ALLOW_METHODS, WORKER_HEADER } from './constants.ts';
import type { Ctx } from './context.ts';
import { callerError, toApiError, type Area } from './errors.ts';
import { handleFunctions } from './functions.ts';
import { health } from './health.ts';
import { carryHeaders, requestTarget, send, sendJson, type Target } from './http.ts';
import { serveOutbox } from './outbox.ts';
import { BROADCAST_PATH, handleBroadcastRoute, realtimeUpgrade } from './realtime/index.ts';
import { handleRest } from './rest.ts';
import { handleStorage } from './storage.ts';

/** Which serving process answered: every response and socket upgrade names it. */
const OWN_HEADERS: readonly string[] = [WORKER_HEADER, String(process.pid)];

/** Tokens travel in headers, never in cookies, so any origin may call (as on hosted projects). */
const SHARED_HEADERS: readonly string[] = [
  ...OWN_HEADERS,
  'access-control-allow-origin', '*',
  'access-control-allow-headers', CORS_ALLOW_HEADERS,
  'access-control-allow-methods', CORS_ALLOW_METHODS,
  'access-control-expose-headers', 'content-range, x-supabase-api-version, x-relay-error, retry-after',
  'access-control-max-age', '3600',
];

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

interface Route {
  /** Readable by pages of other origins (CORS headers are sent). */
  shared: boolean;
  handle(): Promise<void>;
}

/** The route of a target; whether other origins may read its answer is part of it. */
function routeOf(ctx: Ctx, req: IncomingMessage, res: ServerResponse, { path, query }: Target): Route {
  const shared = (handle: () => Promise<void>): Route => ({ shared: true, handle });
  // The outbox holds codes and links: no other origin may read it.
  if (path === '/outbox' || path === '/outbox.json') {
    return { shared: false, handle: () => serveOutbox(ctx.pools.admin, res, path.endsWith('.json') || query.get('format') === 'json') };
  }
  if (path === '/health') return shared(() => health(ctx, res));
  if (path === BROADCAST_PATH || path.startsWith(`${BROADCAST_PATH}/`)) {
    return shared(() => handleBroadcastRoute(ctx, req, res, path.slice(BROADCAST_PATH.length), query));
  }
  const a = areaOf(path);
  if (!a) return shared(async () => sendJson(res, 404, { message: 'Not found' }));
  switch (a.area) {
    case 'auth': return shared(() => handleAuth(ctx, req, res, a.rest, query));
    case 'storage': return shared(() => handleStorage(ctx, req, res, a.rest));
    case 'functions': return shared(() => handleFunctions(ctx, req, res, a.rest, query));
    default: return shared(async () => {
      const who = resolveCaller(req, ctx.secrets, ctx.sessions, query);
      if (!who.ok) throw callerError('rest', who.reason);
      return handleRest(ctx, who.caller, req, res, a.rest, query).catch((e: unknown) => {
        throw toApiError(e, 'rest', who.caller.role === 'anon');
      });
    });
  }
}

export function createApiServer(ctx: Ctx): Server {
  const server = createServer((req, res) => {
    if (!loopbackHost(req.headers.host)) {
      sendJson(res, 421, { message: 'Host not allowed' });
      return;
    }
    const target = requestTarget(req.url);
    const route = routeOf(ctx, req, res, target);
    carryHeaders(res, route.shared ? SHARED_HEADERS : OWN_HEADERS);
    if (req.method === 'OPTIONS') {
      send(res, 204, null);
      return;
    }
    route.handle().catch((err: unknown) => {
      const area: Area = areaOf(target.path)?.area ?? 'plain';
      const e = toApiError(err, area, true);
      if (e.status >= 500) console.error(`${req.method} ${target.path} failed:`, err instanceof Error ? err.message : err);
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
