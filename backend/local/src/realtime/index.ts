// Realtime entry points: the WebSocket upgrade and the REST broadcast route (what the database
// publishes with realtime.send is in database.ts).
import type { IncomingMessage, ServerResponse } from 'node:http';
import type { Duplex } from 'node:stream';
import { WebSocketServer } from 'ws';
import { apikeyOf, checkApikey, resolveCaller } from '../caller.ts';
import { JSON_BODY_LIMIT, REALTIME_FRAME_LIMIT, REALTIME_TOPIC_LIMIT, WORKER_HEADER } from '../constants.ts';
import type { Ctx } from '../context.ts';
import { callerError, plainError, TOO_MANY_REQUESTS } from '../errors.ts';
import { isObject, readJson, requestTarget, send } from '../http.ts';
import { addressOf, subjectOf } from '../limits/index.ts';
import { mayWrite } from './authorize.ts';
import type { Vsn } from './codec.ts';
import { Connection } from './connection.ts';

export const WEBSOCKET_PATH = '/realtime/v1/websocket';
export const BROADCAST_PATH = '/realtime/v1/api/broadcast';

export function realtimeUpgrade(ctx: Ctx): (req: IncomingMessage, socket: Duplex, head: Buffer) => void {
  const wss = new WebSocketServer({ noServer: true, maxPayload: REALTIME_FRAME_LIMIT });
  wss.on('headers', (headers) => headers.push(`${WORKER_HEADER}: ${process.pid}`));
  return (req, socket, head) => {
    const { path, query } = requestTarget(req.url);
    const refuse = (status: number, text: string): void => {
      socket.end(`HTTP/1.1 ${status} ${text}\r\ncontent-type: text/plain\r\nconnection: close\r\n\r\n${text}\n`);
    };
    if (path.replace(/\/$/, '') !== WEBSOCKET_PATH) return refuse(404, 'Not Found');
    const apikey = apikeyOf(req, query);
    if (checkApikey(apikey, ctx.secrets)) return refuse(401, 'Invalid API key');
    const vsnParam = query.get('vsn') ?? '1.0.0';
    if (vsnParam !== '1.0.0' && vsnParam !== '2.0.0') return refuse(400, 'Unsupported vsn');
    const vsn: Vsn = vsnParam;
    // Every open socket counts for its address until it closes, upgraded or not.
    const address = addressOf(req);
    const cap = { limit: 'connections', scope: 'address', id: address } as const;
    void ctx.coordinator.acquire(cap).then((v) => {
      if (!v.ok) {
        return socket.end(`HTTP/1.1 429 Too Many Requests\r\nretry-after: ${v.retryAfterS}\r\ncontent-type: text/plain; charset=utf-8\r\n` +
          `connection: close\r\n\r\n${TOO_MANY_REQUESTS}\n`);
      }
      if (socket.destroyed) return ctx.coordinator.release(cap);
      socket.once('close', () => ctx.coordinator.release(cap));
      wss.handleUpgrade(req, socket, head, (ws) => new Connection(ctx, ws, socket, vsn, apikey!, address));
    });
  };
}

interface OutgoingMessage {
  topic: string;
  event: string;
  payload: unknown;
}

function parseMessages(body: unknown): OutgoingMessage[] {
  if (!isObject(body) || !Array.isArray(body.messages)) throw plainError(400, 'Body must be {"messages": [...]}');
  return body.messages.map((m: unknown) => {
    if (!isObject(m) || typeof m.topic !== 'string' || typeof m.event !== 'string' || m.topic === '' ||
      Buffer.byteLength(m.topic) > REALTIME_TOPIC_LIMIT || m.event === '') {
      throw plainError(400, 'Each message needs a topic and an event');
    }
    if (m.private === false) throw plainError(400, 'Only private channels are served');
    return { topic: m.topic, event: m.event, payload: m.payload ?? {} };
  });
}

/** `<topic>/events/<event>` of the single-message route. */
function singleMessage(subpath: string, query: URLSearchParams, body: unknown): OutgoingMessage[] {
  const m = /^\/([^/]+)\/events\/([^/]+)$/.exec(subpath);
  if (!m) throw plainError(404, 'Not found');
  let topic: string, event: string;
  try {
    [topic, event] = [decodeURIComponent(m[1]!), decodeURIComponent(m[2]!)];
  } catch {
    throw plainError(400, 'Invalid topic or event');
  }
  return parseMessages({ messages: [{ topic, event, payload: body, private: query.get('private') === 'true' }] });
}

/**
 * POST /realtime/v1/api/broadcast ({"messages": [...]}) and
 * POST /realtime/v1/api/broadcast/<topic>/events/<event> (body = payload).
 * Every message is authorised before any is sent.
 */
export async function handleBroadcastRoute(
  ctx: Ctx, req: IncomingMessage, res: ServerResponse, subpath: string, query: URLSearchParams,
): Promise<void> {
  if (req.method !== 'POST') throw plainError(405, 'Method not allowed');
  const who = resolveCaller(req, ctx.secrets, ctx.sessions, query);
  if (!who.ok) throw callerError('realtime', who.reason);
  // One message is counted before the body is read, the rest of a batch once it is parsed.
  const subject = subjectOf(who.caller, addressOf(req));
  await ctx.limits.chargeRequest('realtime', req, res, subject, ['broadcasts']);
  const body = await readJson(req, JSON_BODY_LIMIT);
  const messages = subpath === '' || subpath === '/' ? parseMessages(body) : singleMessage(subpath, query, body);
  if (messages.length > 1) await ctx.limits.charge('realtime', subject, ['broadcasts'], messages.length - 1);
  // Asked once per topic of the batch, as for a channel: the payloads never reach a policy.
  for (const topic of new Set(messages.map((m) => m.topic))) {
    if (!(await mayWrite(ctx.pools, who.caller, topic))) {
      throw plainError(403, `Unauthorized: You do not have permissions to write to this Channel topic: ${topic}`);
    }
  }
  for (const m of messages) ctx.hub.publish(m.topic, m.event, m.payload);
  send(res, 202, null);
}
