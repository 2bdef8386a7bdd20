// A function's settings from its environment: the platform's own (SUPABASE_URL and the service
// key) and the secrets set with `supabase secrets set`.
import { resendMailer, type Mailer } from './mail.ts';
import type { ProjectSettings } from './project.ts';

type Env = (name: string) => string | undefined;

function required(env: Env, name: string): string {
  const value = env(name);
  if (!value) throw new Error(`${name} is not set`);
  return value;
}

/** The secret key (SUPABASE_SECRET_KEYS, a JSON object of named keys), else the legacy service_role key. */
function serviceKeyOf(env: Env): string {
  const keys = env('SUPABASE_SECRET_KEYS');
  if (keys) {
    const named = JSON.parse(keys) as Record<string, unknown>;
    const key = named.default ?? Object.values(named)[0];
    if (typeof key === 'string' && key) return key;
  }
  return required(env, 'SUPABASE_SERVICE_ROLE_KEY');
}

export function projectSettings(env: Env): ProjectSettings {
  return { url: required(env, 'SUPABASE_URL').replace(/\/+$/, ''), serviceKey: serviceKeyOf(env) };
}

export function mailer(env: Env): Mailer {
  return resendMailer({
    apiKey: required(env, 'RESEND_API_KEY'),
    from: required(env, 'MAIL_FROM'),
    endpoint: env('MAIL_API_URL') || undefined,
  });
}
