// Edge functions (/functions/v1): the handlers a hosted project deploys (backend/supabase/functions/),
// served here with this server as their project and the outbox as their mail provider. As the
// hosted gateway, every call needs a project key except the link landing page (config.toml:
// verify_jwt = false).
import type { IncomingMessage, ServerResponse } from 'node:http';
import { sendVerification } from '../../supabase/functions/send-verification/handler.ts';
import { verifyEmail } from '../../supabase/functions/verify-email/handler.ts';
import type { Mailer } from '../../supabase/functions/_shared/mail.ts';
import { project } from '../../supabase/functions/_shared/project.ts';
import { apikeyOf, checkApikey } from './caller.ts';
import type { Ctx } from './context.ts';
import { callerError, plainError } from './errors.ts';
import { readBody, send } from './http.ts';
import { sendMail } from './outbox.ts';

type Handler = (req: Request) => Promise<Response>;

interface LocalFunction {
  handler: Handler;
  /** Reachable without a project key. */
  open: boolean;
}

/** No function takes a large body. */
const BODY_LIMIT = 64 * 1024;

const served = new WeakMap<Ctx, Map<string, LocalFunction>>();

function functionsOf(ctx: Ctx): Map<string, LocalFunction> {
  let fns = served.get(ctx);
  if (!fns) {
    const self = project({ url: ctx.publicUrl, serviceKey: ctx.secrets.secretKey });
    const outbox: Mailer = ({ to, subject, text }) => sendMail(ctx.pools.admin, to, subject, text);
    fns = new Map([
      ['send-verification', { handler: sendVerification(self, outbox), open: false }],
      ['verify-email', { handler: verifyEmail(self), open: true }],
    ]);
    served.set(ctx, fns);
  }
  return fns;
}

async function toRequest(ctx: Ctx, req: IncomingMessage, path: string, query: URLSearchParams): Promise<Request> {
  const headers = new Headers();
  for (const [name, value] of Object.entries(req.headers)) {
    if (value !== undefined) headers.set(name, Array.isArray(value) ? value.join(', ') : value);
  }
  const method = req.method ?? 'GET';
  const body = method === 'GET' || method === 'HEAD' ? undefined : new Uint8Array(await readBody(req, BODY_LIMIT));
  const search = query.toString();
  return new Request(`${ctx.publicUrl}/functions/v1${path}${search ? `?${search}` : ''}`, { method, headers, body });
}

async function writeResponse(res: ServerResponse, answer: Response): Promise<void> {
  const body = Buffer.from(await answer.arrayBuffer());
  const headers: Record<string, string> = {};
  answer.headers.forEach((value, name) => (headers[name] = value));
  send(res, answer.status, body, headers);
}

export async function handleFunctions(
  ctx: Ctx, req: IncomingMessage, res: ServerResponse, path: string, query: URLSearchParams,
): Promise<void> {
  const fn = functionsOf(ctx).get(path.slice(1));
  if (!fn) throw plainError(404, 'Function not found');
  if (!fn.open) {
    const bad = checkApikey(apikeyOf(req, query), ctx.secrets);
    if (bad) throw callerError('functions', bad);
  }
  await writeResponse(res, await fn.handler(await toRequest(ctx, req, path, query)));
}
