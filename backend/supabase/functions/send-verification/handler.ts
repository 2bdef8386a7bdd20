// Mails the caller a link that verifies their current address. Refusals the user should read are
// answered 200 {"error": text}, because the client turns any other status into one fixed text.
import { bearerOf, json, preflight } from '../_shared/http.ts';
import type { Mailer } from '../_shared/mail.ts';
import type { Project } from '../_shared/project.ts';

const NOT_SIGNED_IN = 'Not signed in.';
const MAIL_FAILED = "Couldn't send email.";
/** The procedure's own refusals (its texts are the user's); anything else is a fault. */
const READABLE = new Set(['P0001', '42501']);

interface Issued {
  status: 'send' | 'already_verified';
  email: string;
  token: string | null;
}

export function sendVerification(project: Project, mailer: Mailer): (req: Request) => Promise<Response> {
  return async (req) => {
    if (req.method === 'OPTIONS') return preflight();
    if (req.method !== 'POST') return json(405, { error: 'Method not allowed' });
    await req.body?.cancel();
    const token = bearerOf(req);
    const user = token ? await project.userOf(token) : null;
    if (!user) return json(200, { error: NOT_SIGNED_IN });
    const issued = await project.rpc<Issued[]>('issue_email_verification', { p_user: user.id });
    if (!issued.ok) {
      if (READABLE.has(issued.refusal.code)) return json(200, { error: issued.refusal.message });
      throw new Error(`issue_email_verification refused: ${issued.refusal.code}`);
    }
    const row = issued.data[0];
    if (!row) throw new Error('issue_email_verification answered no row');
    if (row.status === 'send' && row.token) {
      const link = `${project.url}/functions/v1/verify-email?token=${row.token}`;
      try {
        await mailer({
          to: row.email,
          subject: 'Verify your e-mail address for Vorlane',
          text: `Open this link to verify ${row.email}:\n${link}\n`,
        });
      } catch (e) {
        console.error('send-verification: the mail was not sent:', e instanceof Error ? e.message : e);
        return json(200, { error: MAIL_FAILED });
      }
    }
    return json(200, { status: row.status });
  };
}
