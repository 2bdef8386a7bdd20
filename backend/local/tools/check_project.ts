// Checks a Supabase project for the settings Vorlane needs that can be seen from outside with the
// key the program is built with: that key is a publishable one, the migrations are applied,
// e-mail confirmation is off (sign-up signs in at once) and Realtime refuses public channels (every
// join is decided by the realtime.messages policies). The statement timeouts cannot be seen with
// that key; the local backend's tests hold them.
//
//   npm --prefix backend/local run check-project -- https://<project-ref>.supabase.co sb_publishable_…
import { createClient } from '@supabase/supabase-js';
import { pathToFileURL } from 'node:url';
import WebSocket from 'ws';

export interface Finding {
  ok: boolean;
  what: string;
}

const ANSWER_MS = 10_000;

function projectClient(url: string, key: string) {
  return createClient(url, key, {
    auth: { persistSession: false, autoRefreshToken: false },
    realtime: { transport: WebSocket as never },
  });
}

/** The role a legacy JWT key names, or undefined for any other key. */
function jwtRole(key: string): string | undefined {
  const part = key.split('.')[1];
  if (key.split('.').length !== 3 || !part) return undefined;
  try {
    const role = (JSON.parse(Buffer.from(part, 'base64url').toString('utf8')) as { role?: unknown }).role;
    return typeof role === 'string' ? role : undefined;
  } catch {
    return undefined;
  }
}

function keyFinding(key: string): Finding {
  const secret = key.startsWith('sb_secret_') || jwtRole(key) === 'service_role';
  return secret
    ? { ok: false, what: 'The key is a secret key, which bypasses row security: build the program with the publishable key.' }
    : { ok: true, what: 'The key is not a secret key.' };
}

async function emailFinding(url: string, key: string): Promise<Finding> {
  const res = await fetch(new URL('/auth/v1/settings', url), { headers: { apikey: key }, signal: AbortSignal.timeout(ANSWER_MS) });
  if (!res.ok) return { ok: false, what: `Authentication settings: answered ${res.status}.` };
  const settings = (await res.json()) as { mailer_autoconfirm?: unknown };
  return settings.mailer_autoconfirm === true
    ? { ok: true, what: 'Sign-up signs in at once ("Confirm email" is off).' }
    : { ok: false, what: 'Authentication → Email: turn "Confirm email" off (sign-up must sign in at once).' };
}

async function migrationsFinding(url: string, key: string): Promise<Finding> {
  const { data, error } = await projectClient(url, key).rpc('name_available', { p_kind: 'account_name', p_name: 'project-check' });
  return typeof data === 'boolean'
    ? { ok: true, what: 'The migrations are applied.' }
    : { ok: false, what: `The migrations are not applied (name_available: ${error?.message ?? 'no answer'}).` };
}

async function publicChannelFinding(url: string, key: string): Promise<Finding> {
  const client = projectClient(url, key);
  const channel = client.channel('vorlane:project-check', { config: { private: false } });
  try {
    const status = await new Promise<string>((done) => {
      const timer = setTimeout(() => done('TIMED_OUT'), ANSWER_MS);
      channel.subscribe((s) => {
        if (s === 'SUBSCRIBED' || s === 'CHANNEL_ERROR' || s === 'TIMED_OUT') {
          clearTimeout(timer);
          done(s);
        }
      });
    });
    if (status === 'CHANNEL_ERROR') return { ok: true, what: 'Realtime refuses public channels.' };
    if (status === 'SUBSCRIBED') return { ok: false, what: 'Realtime → Settings: turn "Allow public access" off (only private channels).' };
    return { ok: false, what: 'Realtime did not answer a join.' };
  } finally {
    await client.removeAllChannels();
    client.realtime.disconnect();
  }
}

export async function checkProject(url: string, key: string): Promise<Finding[]> {
  const keyCheck = keyFinding(key);
  if (!keyCheck.ok) return [keyCheck];
  const failed = (what: string) => (e: unknown): Finding => ({ ok: false, what: `${what}: ${e instanceof Error ? e.message : String(e)}` });
  return [
    keyCheck,
    await migrationsFinding(url, key).catch(failed('The migrations could not be checked')),
    await emailFinding(url, key).catch(failed('Authentication settings could not be read')),
    await publicChannelFinding(url, key).catch(failed('Realtime could not be checked')),
  ];
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? '').href) {
  const [url, key] = process.argv.slice(2);
  if (!url || !key || !/^https?:\/\//.test(url)) {
    console.error('usage: check-project <project address (https://…)> <publishable key>');
    process.exit(2);
  }
  const findings = await checkProject(url, key);
  for (const f of findings) console.log(`${f.ok ? 'ok  ' : 'FAIL'} ${f.what}`);
  process.exit(findings.every((f) => f.ok) ? 0 : 1);
}
