// Sending mail through a provider's HTTP API (Resend's: POST /emails with a bearer key).
import { CALL_TIMEOUT_MS } from './project.ts';

export interface Mail {
  to: string;
  subject: string;
  text: string;
}

export type Mailer = (mail: Mail) => Promise<void>;

const RESEND_ENDPOINT = 'https://api.resend.com/emails';

export interface ResendSettings {
  apiKey: string;
  /** The sender, e.g. `Vorlane <no-reply@example.com>` on a domain the provider has verified. */
  from: string;
  endpoint?: string;
}

export function resendMailer({ apiKey, from, endpoint = RESEND_ENDPOINT }: ResendSettings): Mailer {
  return async ({ to, subject, text }) => {
    const res = await fetch(endpoint, {
      method: 'POST',
      headers: { authorization: `Bearer ${apiKey}`, 'content-type': 'application/json' },
      body: JSON.stringify({ from, to: [to], subject, text }),
      signal: AbortSignal.timeout(CALL_TIMEOUT_MS),
    });
    await res.body?.cancel();
    if (!res.ok) throw new Error(`the mail provider answered ${res.status}`);
  };
}
