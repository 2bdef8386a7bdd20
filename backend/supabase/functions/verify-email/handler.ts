// The landing page of a verification link, opened from a mail client without a session. Hosted
// functions serve no HTML (a GET answer of type text/html is rewritten to text/plain), so the page
// is one line of plain text.
import type { Project } from '../_shared/project.ts';

const VERIFIED = 'Email verified — you can go back to Vorlane.';
const EXPIRED = 'This verification link is invalid or has expired.';

function page(status: number, text: string): Response {
  return new Response(`${text}\n`, {
    status,
    headers: { 'content-type': 'text/plain; charset=utf-8', 'cache-control': 'no-store', 'x-content-type-options': 'nosniff' },
  });
}

export function verifyEmail(project: Project): (req: Request) => Promise<Response> {
  return async (req) => {
    if (req.method !== 'GET') return page(405, 'Method not allowed');
    const token = new URL(req.url).searchParams.get('token') ?? '';
    const confirmed = await project.rpc<boolean>('confirm_email_verification', { p_token: token });
    if (!confirmed.ok) throw new Error(`confirm_email_verification refused: ${confirmed.refusal.code}`);
    return confirmed.data === true ? page(200, VERIFIED) : page(400, EXPIRED);
  };
}
