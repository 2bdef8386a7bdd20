// Checks a Supabase project for the settings Vorlane needs that can be seen from outside with the
// key the program is built with: that key is a publishable one, the project has every migration of
// this checkout (none missing from a half-finished push), e-mail confirmation is off (sign-up signs
// in at once), Realtime refuses public channels (every join is decided by the realtime.messages
// policies), both edge functions are deployed and both storage buckets exist. What that key cannot
// see is listed for the operator to check by hand.
//
//   npm --prefix backend/local run check-project -- https://<project-ref>.supabase.co sb_publishable_…
import { createClient } from '@supabase/supabase-js';
import { readdirSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import WebSocket from 'ws';
import { MIGRATIONS_DIR } from '../src/migrate.ts';

export interface Finding {
  ok: boolean;
  what: string;
}

/** Settings a publishable key cannot read; backend/supabase/README.md says how to set each. */
export const UNSEEN_SETTINGS: readonly string[] = [
  'Authentication → SMTP: a custom SMTP server (the built-in mailer sends only to the team, a few mails an hour).',
  'Authentication → Email templates → Reset password: the mail carries the code {{ .Token }} (the program asks for a 6-digit code).',
  'Authentication → URL configuration: the Site URL and the redirect vorlane://auth-callback.',
  'Authentication → Sessions: "single session per user" on (the "signed in on another device" notice relies on it).',
  'Authentication → Rate limits, and Attack protection → CAPTCHA.',
  'Edge functions → Secrets: the mail provider key and the sender address.',
  'app_settings: public_storage_origin is this project\'s address; private_room_recipients_per_second suits the plan\'s Realtime quota.',
  'Realtime → Settings: the plan\'s events per second and connections cover the expected users.',
  'Database → Backups: daily backups, or point-in-time recovery.',
  'The API roles\' statement timeouts (anon 3 s, authenticated 8 s).',
];

const ANSWER_MS = 10_000;
const BUCKETS = ['avatars', 'emotes'] as const;

function projectClient(url: string, key: string) {
  return createClient(url, key, {
    auth: { persistSession: false, autoRefreshToken: false },
    realtime: { transport: WebSocket as never },
  });
}

const ok = (what: string): Finding => ({ ok: true, what });
const fail = (what: string): Finding => ({ ok: false, what });

/** The role a legacy JWT key names, or undefined for any other key. */
function jwtRole(key: string): string | undefined {
  const parts = key.split('.');
  if (parts.length !== 3 || !parts.every((p) => /^[A-Za-z0-9_-]+$/.test(p))) return undefined;
  try {
    const role = (JSON.parse(Buffer.from(parts[1]!, 'base64url').toString('utf8')) as { role?: unknown }).role;
    return typeof role === 'string' ? role : undefined;
  } catch {
    return undefined;
  }
}

/** The key as requests carry it: a header value loses its leading and trailing spaces, tabs and line breaks. */
export function keyAsUsed(key: string): string {
  return key.replace(/^[\t\n\r ]+|[\t\n\r ]+$/g, '');
}

/** Only a publishable key may be built into the program: a new-style one, or the legacy anon JWT. */
export function keyFinding(rawKey: string): Finding {
  const key = keyAsUsed(rawKey);
  if (key.startsWith('sb_secret_') || jwtRole(key) === 'service_role') {
    return fail('The key is a secret key, which bypasses row security: build the program with the publishable key.');
  }
  if (/^sb_publishable_[A-Za-z0-9_-]+$/.test(key) || jwtRole(key) === 'anon') return ok('The key is a publishable key.');
  return fail('The key is not a publishable key (sb_publishable_…, or the legacy anon key): build the program with the project\'s publishable key.');
}

/** The version of this checkout's newest migration file (`<version>_<name>.sql`). */
export function newestMigration(dir = MIGRATIONS_DIR): string {
  const versions = readdirSync(dir).map((f) => /^([0-9]+)_.*\.sql$/.exec(f)?.[1]).filter((v) => v !== undefined).sort();
  const newest = versions.at(-1);
  if (newest === undefined) throw new Error(`no migration in ${dir}`);
  return newest;
}

async function migrationsFinding(url: string, key: string, newest: string): Promise<Finding> {
  const { data, error, status } = await projectClient(url, key).rpc('schema_version');
  if (error || status !== 200 || (data !== null && typeof data !== 'string')) {
    return fail(`The migrations are not applied (schema_version: ${error?.message ?? `answered ${status}`}): run supabase db push.`);
  }
  if (data === null) return fail('The project records no applied migration: apply them with supabase db push.');
  if (data === newest) return ok(`The migrations are applied, up to the newest (${newest}).`);
  return data < newest
    ? fail(`The project is half migrated: its newest migration is ${data}, this checkout's is ${newest}. Run supabase db push.`)
    : fail(`The project has a migration newer than this checkout (${data}, here ${newest}): check out the matching version.`);
}

async function emailFinding(url: string, key: string): Promise<Finding> {
  const res = await fetch(new URL('/auth/v1/settings', url), { headers: { apikey: key }, signal: AbortSignal.timeout(ANSWER_MS) });
  if (!res.ok) return fail(`Authentication settings: answered ${res.status}.`);
  const settings = (await res.json()) as { mailer_autoconfirm?: unknown };
  return settings.mailer_autoconfirm === true
    ? ok('Sign-up signs in at once ("Confirm email" is off).')
    : fail('Authentication → Email: turn "Confirm email" off (sign-up must sign in at once).');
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
    if (status === 'CHANNEL_ERROR') return ok('Realtime refuses public channels.');
    if (status === 'SUBSCRIBED') return fail('Realtime → Settings: turn "Allow public access" off (only private channels).');
    return fail('Realtime did not answer a join.');
  } finally {
    await client.removeAllChannels();
    client.realtime.disconnect();
  }
}

/**
 * A deployed function answers anything but 404 to a call without a session. `verify-email` is
 * opened from a mail, without a session, so it must not ask for a JWT.
 */
async function functionFinding(url: string, key: string, name: string, method: 'GET' | 'POST', noJwt: boolean): Promise<Finding> {
  const res = await fetch(new URL(`/functions/v1/${name}`, url), { method, headers: { apikey: key }, signal: AbortSignal.timeout(ANSWER_MS) });
  await res.body?.cancel();
  const deploy = `supabase functions deploy ${name}${noJwt ? ' --no-verify-jwt' : ''}`;
  if (res.status === 404) return fail(`The edge function ${name} is not deployed: ${deploy}.`);
  if (noJwt && res.status === 401) return fail(`The edge function ${name} asks for a session its page never has: ${deploy}.`);
  return ok(`The edge function ${name} is deployed.`);
}

/** A public object that does not exist: a missing bucket answers "Bucket not found" instead. */
async function bucketFinding(url: string, key: string, bucket: string): Promise<Finding> {
  const res = await fetch(new URL(`/storage/v1/object/public/${bucket}/vorlane-project-check`, url),
    { headers: { apikey: key }, signal: AbortSignal.timeout(ANSWER_MS) });
  const body = await res.text();
  let message = '';
  try {
    message = String((JSON.parse(body) as { message?: unknown }).message ?? '');
  } catch {
    // Not JSON: judged by the status alone.
  }
  if (message === 'Bucket not found') return fail(`The storage bucket ${bucket} does not exist: run supabase db push.`);
  if (res.ok || message === 'Object not found') return ok(`The storage bucket ${bucket} exists.`);
  return fail(`The storage bucket ${bucket}: answered ${res.status}.`);
}

export async function checkProject(url: string, rawKey: string, newest = newestMigration()): Promise<Finding[]> {
  const keyCheck = keyFinding(rawKey);
  if (!keyCheck.ok) return [keyCheck];
  const key = keyAsUsed(rawKey);
  const failed = (what: string) => (e: unknown): Finding => fail(`${what}: ${e instanceof Error ? e.message : String(e)}`);
  return [
    keyCheck,
    await migrationsFinding(url, key, newest).catch(failed('The migrations could not be checked')),
    await emailFinding(url, key).catch(failed('Authentication settings could not be read')),
    await publicChannelFinding(url, key).catch(failed('Realtime could not be checked')),
    await functionFinding(url, key, 'send-verification', 'POST', false).catch(failed('The edge function send-verification could not be checked')),
    await functionFinding(url, key, 'verify-email', 'GET', true).catch(failed('The edge function verify-email could not be checked')),
    ...(await Promise.all(BUCKETS.map((b) => bucketFinding(url, key, b).catch(failed(`The storage bucket ${b} could not be checked`))))),
  ];
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? '').href) {
  const [url, key] = process.argv.slice(2);
  if (!url || key === undefined || !/^https?:\/\//.test(url)) {
    console.error('usage: check-project <project address (https://…)> <publishable key>');
    process.exit(2);
  }
  const findings = await checkProject(url, key);
  for (const f of findings) console.log(`${f.ok ? 'ok  ' : 'FAIL'} ${f.what}`);
  console.log('\nNot visible with the publishable key; check these in the dashboard:');
  for (const s of UNSEEN_SETTINGS) console.log(`  - ${s}`);
  process.exit(findings.every((f) => f.ok) ? 0 : 1);
}
