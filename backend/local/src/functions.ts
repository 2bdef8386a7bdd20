// Edge functions (/functions/v1). `send-verification` mails the caller a link for their current
// address; `verify-email` is the link's landing page. Refusals the user should read are answered
// 200 {"error": text}, because the client turns any other status into one fixed text.
import type { IncomingMessage, ServerResponse } from 'node:http';
import { apikeyOf, bearerOf, callerFromToken, checkApikey, type Caller } from './caller.ts';
import type { Ctx } from './context.ts';
import { asCaller } from './db.ts';
import { callerError, isPgError, plainError } from './errors.ts';
import { send, sendJson } from './http.ts';
import { sendMail } from './outbox.ts';

const NOT_SIGNED_IN = 'Not signed in.';

async function sendVerification(ctx: Ctx, req: IncomingMessage, res: ServerResponse): Promise<void> {
  const who = callerFromToken(bearerOf(req), apikeyOf(req), ctx.secrets, ctx.sessions);
  if (!who.ok || who.caller.role !== 'authenticated') return sendJson(res, 200, { error: NOT_SIGNED_IN });
  // The issuing procedure is for the service role, with the caller's claims naming the user.
  const service: Caller = { ...who.caller, role: 'service_role' };
  try {
    const row = await asCaller(ctx.pools, service, async (c) => (await c.query<{ status: string; email: string; token: string | null }>(
      'select status, email, token from private.issue_email_verification()')).rows[0]!);
    if (row.status === 'send' && row.token) {
      const link = `${ctx.publicUrl}/functions/v1/verify-email?token=${row.token}`;
      await sendMail(ctx.pools.admin, row.email, 'Verify your e-mail address for Vorlane',
        `Open this link to verify ${row.email}:\n${link}\n`);
    }
    sendJson(res, 200, { status: row.status });
  } catch (e) {
    if (isPgError(e) && (e.code === 'P0001' || e.code === '42501')) return sendJson(res, 200, { error: e.message });
    throw e;
  }
}

function page(title: string, text: string): string {
  return `<!doctype html><html lang="en"><head><meta charset="utf-8"><title>${title}</title>
<style>body{font:16px system-ui,sans-serif;display:grid;place-items:center;min-height:90vh}</style></head>
<body><p>${text}</p></body></html>`;
}

async function verifyEmail(ctx: Ctx, res: ServerResponse, token: string): Promise<void> {
  const service: Caller = { role: 'service_role', claims: { role: 'service_role' }, userId: null, sessionId: null, token: null };
  const ok = await asCaller(ctx.pools, service, async (c) =>
    (await c.query<{ ok: boolean }>('select private.confirm_email_verification($1) as ok', [token])).rows[0]!.ok);
  const html = ok
    ? page('Email verified', 'Email verified — you can go back to Vorlane.')
    : page('Link expired', 'This verification link is invalid or has expired.');
  send(res, ok ? 200 : 400, html, {
    'content-type': 'text/html; charset=utf-8', 'content-security-policy': "default-src 'none'; style-src 'unsafe-inline'",
  });
}

export async function handleFunctions(
  ctx: Ctx, req: IncomingMessage, res: ServerResponse, path: string, query: URLSearchParams,
): Promise<void> {
  if (path === '/verify-email' && req.method === 'GET') return verifyEmail(ctx, res, query.get('token') ?? '');
  const bad = checkApikey(apikeyOf(req, query), ctx.secrets);
  if (bad) throw callerError('functions', bad);
  if (path === '/send-verification' && req.method === 'POST') {
    req.resume();
    return sendVerification(ctx, req, res);
  }
  throw plainError(404, 'Function not found');
}
