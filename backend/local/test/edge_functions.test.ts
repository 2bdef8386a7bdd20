// The edge functions from the files a hosted project deploys, run twice: under real Deno (their
// index.ts, configured by environment as on hosted, with this backend as the project and a stand-in
// mail provider speaking Resend's API) and behind the local backend. Both must answer alike.
import assert from 'node:assert/strict';
import { spawn, type ChildProcess } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { createServer, type Server } from 'node:http';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { mailsTo, newUser, run, startBackend, type Backend } from './harness.ts';

const FUNCTIONS = resolve(import.meta.dirname, '../../supabase/functions');
const DENO = resolve(import.meta.dirname, '../node_modules/.bin/deno');
const MAIL_KEY = 're_test_key';
const MAIL_FROM = 'Vorlane <no-reply@vorlane.test>';
const denoHome = mkdtempSync(join(tmpdir(), 'vorlane-deno-'));
const denoEnv = { ...process.env, DENO_DIR: denoHome, DENO_NO_UPDATE_CHECK: '1', NO_COLOR: '1' };
/** Every setting the functions read; the platform sets the SUPABASE_ ones. */
const SETTINGS = ['SUPABASE_URL', 'SUPABASE_SECRET_KEYS', 'SUPABASE_SERVICE_ROLE_KEY', 'RESEND_API_KEY', 'MAIL_FROM', 'MAIL_API_URL'];

interface SentMail {
  authorization: string | undefined;
  from: string;
  to: string[];
  subject: string;
  text: string;
}

/** The mail provider: takes Resend's POST /emails, refuses every mail, or never answers. */
class MailProvider {
  readonly mails: SentMail[] = [];
  mode: 'take' | 'refuse' | 'hang' = 'take';
  private server: Server | null = null;
  url = '';

  async start(): Promise<void> {
    this.server = createServer((req, res) => {
      let body = '';
      req.on('data', (d) => (body += d));
      req.on('end', () => {
        this.mails.push({ ...(JSON.parse(body) as Omit<SentMail, 'authorization'>), authorization: req.headers.authorization });
        if (this.mode === 'hang') return;
        res.writeHead(this.mode === 'refuse' ? 500 : 200, { 'content-type': 'application/json' });
        res.end(this.mode === 'refuse' ? '{"message":"provider down"}' : '{"id":"m1"}');
      });
    });
    await new Promise<void>((ok) => this.server!.listen(0, '127.0.0.1', ok));
    const address = this.server.address();
    this.url = `http://127.0.0.1:${typeof address === 'object' && address ? address.port : 0}/emails`;
  }

  stop(): Promise<void> {
    this.server?.closeAllConnections();
    return new Promise((ok) => (this.server ? this.server.close(() => ok()) : ok()));
  }
}

/** `deno run <fn>/index.ts`, listening on a free port; resolves with its address. */
async function serveWithDeno(fn: string, env: Record<string, string>, children: ChildProcess[]): Promise<string> {
  const child = spawn(DENO, [
    'run', '--no-config', '--allow-net=127.0.0.1', `--allow-env=${SETTINGS.join(',')}`, join(FUNCTIONS, fn, 'index.ts'),
  ], { env: { ...denoEnv, ...env, DENO_SERVE_ADDRESS: 'tcp:127.0.0.1:0' }, stdio: ['ignore', 'pipe', 'pipe'] });
  children.push(child);
  return new Promise((ok, fail) => {
    let out = '';
    const read = (d: Buffer) => {
      out += d.toString();
      const m = /Listening on (http:\/\/127\.0\.0\.1:\d+)\//.exec(out);
      if (m) ok(m[1]!);
    };
    child.stdout!.on('data', read);
    child.stderr!.on('data', read);
    child.on('exit', (code) => fail(new Error(`deno ${fn} ended (${code}): ${out}`)));
  });
}

interface Runtime {
  name: string;
  sendUrl: string;
  /** Where the mailed link is answered. */
  pageOf(link: string): string;
  mailsTo(to: string): Promise<string[]>;
}

let b: Backend;
const provider = new MailProvider();
const children: ChildProcess[] = [];
const runtimes: Runtime[] = [];

before(async () => {
  b = await startBackend();
  await provider.start();
  const env = {
    SUPABASE_URL: b.url, SUPABASE_SERVICE_ROLE_KEY: b.secrets.secretKey,
    RESEND_API_KEY: MAIL_KEY, MAIL_FROM, MAIL_API_URL: provider.url,
  };
  const [send, verify] = await Promise.all([
    serveWithDeno('send-verification', env, children),
    // The platform hands the key in either form (new projects: a JSON object of named secret keys).
    serveWithDeno('verify-email', { SUPABASE_URL: b.url, SUPABASE_SECRET_KEYS: JSON.stringify({ default: b.secrets.secretKey }) }, children),
  ]);
  runtimes.push({
    name: 'under Deno',
    sendUrl: send,
    pageOf: (link) => `${verify}/${new URL(link).search}`,
    mailsTo: async (to) => provider.mails.filter((m) => m.to.includes(to)).map((m) => m.text),
  }, {
    name: 'behind the local backend',
    sendUrl: `${b.url}/functions/v1/send-verification`,
    pageOf: (link) => link,
    mailsTo: async (to) => (await mailsTo(b, to)).map((m) => m.body),
  });
});
after(async () => {
  for (const child of children) child.kill();
  await provider.stop();
  await b?.stop();
  rmSync(denoHome, { recursive: true, force: true });
});

function invoke(r: Runtime, bearer?: string): Promise<Response> {
  const headers: Record<string, string> = { apikey: b.key };
  if (bearer) headers.authorization = `Bearer ${bearer}`;
  return fetch(r.sendUrl, { method: 'POST', headers });
}

const answerOf = async (res: Response): Promise<unknown> => {
  assert.equal(res.status, 200);
  return res.json();
};

test('both functions type-check under Deno', async () => {
  await run(DENO, ['check', '--no-config', join(FUNCTIONS, 'send-verification/index.ts'), join(FUNCTIONS, 'verify-email/index.ts')],
    { env: denoEnv });
});

describe('send-verification and verify-email', () => {
  for (const name of ['under Deno', 'behind the local backend']) {
    test(`${name}: the mailed link verifies the current address once; a second mail waits a minute`, async () => {
      const r = runtimes.find((x) => x.name === name)!;
      const u = await newUser(b);
      assert.deepEqual(await answerOf(await invoke(r, u.accessToken)), { status: 'send' });
      assert.deepEqual(await answerOf(await invoke(r, u.accessToken)), { error: 'Please wait a minute before requesting another email.' });
      const texts = await r.mailsTo(u.email);
      assert.equal(texts.length, 1);
      const link = /(http:\/\/\S+)/.exec(texts[0]!)![1]!;
      assert.match(link, new RegExp(`^${b.url}/functions/v1/verify-email\\?token=[0-9a-f]{64}$`));

      const page = await fetch(r.pageOf(link));
      assert.equal(page.status, 200);
      assert.equal(page.headers.get('content-type'), 'text/plain; charset=utf-8');
      assert.equal(await page.text(), 'Email verified — you can go back to Vorlane.\n');
      assert.equal((await u.client.rpc('is_verified')).data, true);
      const again = await fetch(r.pageOf(link));
      assert.equal(again.status, 400);
      assert.equal(await again.text(), 'This verification link is invalid or has expired.\n');
      assert.deepEqual(await answerOf(await invoke(r, u.accessToken)), { status: 'already_verified' });
      assert.equal((await r.mailsTo(u.email)).length, 1, 'no mail once verified');
    });

    test(`${name}: callers without a live session are not signed in`, async () => {
      const r = runtimes.find((x) => x.name === name)!;
      const u = await newUser(b);
      // A password sign-in elsewhere ends the account's other sessions.
      const { error } = await b.client().auth.signInWithPassword({ email: u.email, password: u.password });
      assert.equal(error, null);
      const callers: Array<[string, string | undefined]> = [
        ['no token', undefined], ['the project key', b.key], ['an ended session', u.accessToken], ['a forged token', 'a.b.c'],
      ];
      for (const [who, bearer] of callers) {
        assert.deepEqual(await answerOf(await invoke(r, bearer)), { error: 'Not signed in.' }, who);
      }
      assert.equal((await r.mailsTo(u.email)).length, 0);
    });
  }

  test('under Deno: a browser preflight is answered, and every answer allows the program\'s origin', async () => {
    const r = runtimes[0]!;
    const pre = await fetch(r.sendUrl, {
      method: 'OPTIONS',
      headers: { origin: 'vorlane-app://localhost', 'access-control-request-method': 'POST', 'access-control-request-headers': 'authorization, apikey, x-client-info' },
    });
    assert.equal(pre.status, 204);
    assert.equal(pre.headers.get('access-control-allow-origin'), '*');
    assert.match(pre.headers.get('access-control-allow-headers')!, /authorization, x-client-info, apikey/);
    assert.equal((await invoke(r)).headers.get('access-control-allow-origin'), '*');
  });

  for (const mode of ['refuse', 'hang'] as const) {
    test(`under Deno: the provider gets the key and sender; a mail it ${mode === 'refuse' ? 'refuses' : 'never answers'} is a readable error`, async () => {
      const r = runtimes[0]!;
      const u = await newUser(b);
      provider.mode = mode;
      try {
        assert.deepEqual(await answerOf(await invoke(r, u.accessToken)), { error: "Couldn't send email." });
      } finally {
        provider.mode = 'take';
      }
      const sent = provider.mails.find((m) => m.to.includes(u.email))!;
      assert.equal(sent.authorization, `Bearer ${MAIL_KEY}`);
      assert.equal(sent.from, MAIL_FROM);
      assert.deepEqual(sent.to, [u.email]);
      assert.equal(sent.subject, 'Verify your e-mail address for Vorlane');
    });
  }
});
