// Starts a real local backend in a temporary data folder for one test file, and makes real
// supabase-js clients for it.
import { execFile } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { request as httpRequest } from 'node:http';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { promisify } from 'node:util';
import { createClient, type RealtimeChannel, type SupabaseClient } from '@supabase/supabase-js';
import pg from 'pg';
import WebSocket from 'ws';
import { clusterPaths } from '../src/cluster.ts';
import { WORKER_HEADER } from '../src/constants.ts';
import { connectionConfig } from '../src/db.ts';
import type { Secrets } from '../src/secrets.ts';

export const run = promisify(execFile);
export const BIN = resolve(import.meta.dirname, '../bin/local-backend');

export interface Backend {
  url: string;
  key: string;
  dataDir: string;
  secrets: Secrets;
  /** The project owner's connection (`postgres`, no superuser), for fixtures the interface cannot make itself. */
  sql: pg.Pool;
  /** A client of its own, with a realtime socket of its own. */
  client(): SupabaseClient;
  /** The server process, as its state file names it. */
  serverPid(): number;
  /** The running postmaster, as its lock file names it. */
  postmasterPid(): number;
  stop(): Promise<void>;
}

/**
 * The longest a test waits for an event (a server serving again, a channel joined, a row published).
 * Only a fault reaches it; a loaded machine is slow, never wrong, so it is generous.
 */
export const EVENT_CEILING_MS = 5 * 60_000;
/** The longest one test may run before it counts as hung. */
export const TEST_CEILING = { timeout: 15 * 60_000 };

/** VORLANE_TEST_WORKERS=N runs every suite against a cluster of N workers. */
const defaultWorkers = (): number => Number(process.env.VORLANE_TEST_WORKERS ?? 1);

export interface BackendOptions {
  /** Serving processes (default 1, or VORLANE_TEST_WORKERS; a cluster where the test is about one). */
  workers?: number;
  /** Overrides of the default limits, written to the data folder's limits.json. */
  limits?: Record<string, unknown>;
  /** Added to the environment the server runs in. */
  env?: Record<string, string>;
}

/** A stopped backend's data folder with its database made and no keys, set by test/run.ts. */
export const TEMPLATE_ENV = 'VORLANE_TEST_BACKEND_TEMPLATE';

export async function startBackend(opts: BackendOptions = {}): Promise<Backend> {
  const dataDir = mkdtempSync(join(tmpdir(), 'vorlane-backend-'));
  const template = process.env[TEMPLATE_ENV];
  let stdout: string;
  try {
    // A copy (cp -a: the database stays its system user's) starts without making its database again.
    if (template) await run('cp', ['-a', `${template}/.`, `${dataDir}/`]);
    if (opts.limits) writeFileSync(join(dataDir, 'limits.json'), JSON.stringify(opts.limits));
    ({ stdout } = await run(BIN, ['start', '--data', dataDir, '--port', '0', '--workers', String(opts.workers ?? defaultWorkers())],
      { env: { ...process.env, ...opts.env } }));
  } catch (e) {
    await run(BIN, ['stop', '--data', dataDir]).catch(() => undefined);
    rmSync(dataDir, { recursive: true, force: true });
    throw e;
  }
  const url = /^VORLANE_BACKEND_URL=(.+)$/m.exec(stdout)![1]!;
  const key = /^VORLANE_BACKEND_KEY=(.+)$/m.exec(stdout)![1]!;
  const secrets = JSON.parse(readFileSync(join(dataDir, 'secrets.json'), 'utf8')) as Secrets;
  const sql = new pg.Pool({ ...connectionConfig(dataDir, 'postgres'), max: 4 });
  const clients: SupabaseClient[] = [];
  // Tests that stop PostgreSQL break its idle connections; the pool drops them.
  sql.on('error', () => undefined);
  return {
    url, key, dataDir, secrets, sql,
    serverPid: () => (JSON.parse(readFileSync(join(dataDir, 'server.json'), 'utf8')) as { pid: number }).pid,
    postmasterPid: () => Number(readFileSync(join(clusterPaths(dataDir).cluster, 'postmaster.pid'), 'utf8').split('\n')[0]),
    client: () => {
      const client: SupabaseClient = createClient(url, key, {
        auth: { persistSession: false, autoRefreshToken: false, detectSessionInUrl: false },
        // A join or a send waits for the server's answer as long as any event (supabase-js gives up after 10 s).
        realtime: { transport: trackedTransport(() => client) as never, timeout: EVENT_CEILING_MS },
      });
      clients.push(client);
      return client;
    },
    async stop() {
      // A client's socket and its pushes' timers (as long as the event ceiling) would keep the test
      // file's process alive long after its last test: close every client made here first.
      for (const c of clients.splice(0)) {
        await c.removeAllChannels();
        c.realtime.disconnect();
      }
      await sql.end();
      await run(BIN, ['stop', '--data', dataDir]);
      rmSync(dataDir, { recursive: true, force: true });
    },
  };
}

const socketWorkers = new WeakMap<SupabaseClient, number>();

/** ws as the realtime transport, noting which worker each socket of the client landed on. */
function trackedTransport(client: () => SupabaseClient): new (address: string, protocols?: string | string[]) => WebSocket {
  return class extends WebSocket {
    constructor(address: string, protocols?: string | string[]) {
      super(address, protocols);
      this.once('upgrade', (res) => socketWorkers.set(client(), Number(res.headers[WORKER_HEADER])));
    }
  };
}

/** The pid of the worker that holds the client's realtime socket, once it is open. */
export function workerOf(client: SupabaseClient): number | undefined {
  return socketWorkers.get(client);
}

let counter = 0;

export interface TestUser {
  client: SupabaseClient;
  id: string;
  email: string;
  password: string;
  accessToken: string;
  refreshToken: string;
}

/** A new account signed in on its own client. */
export async function newUser(b: Backend, name?: string): Promise<TestUser> {
  const n = `${process.pid}x${++counter}`;
  const email = `user${n}@example.test`;
  const password = `pw-${n}-secret`;
  const client = b.client();
  const label = name ?? `user${n}`;
  const { data, error } = await client.auth.signUp({
    email, password, options: { data: { account_name: `${label}_a`, display_name: label } },
  });
  if (error || !data.session) throw new Error(`sign-up failed: ${error?.message}`);
  return {
    client, id: data.user!.id, email, password,
    accessToken: data.session.access_token, refreshToken: data.session.refresh_token,
  };
}

/** One more client in the user's session (another tab of the same sign-in), with its own socket. */
export async function sameSession(b: Backend, user: TestUser): Promise<SupabaseClient> {
  const client = b.client();
  const { error } = await client.auth.setSession({ access_token: user.accessToken, refresh_token: user.refreshToken });
  if (error) throw new Error(`setSession failed: ${error.message}`);
  return client;
}

export interface Mail {
  to: string;
  subject: string;
  body: string;
}

export async function mailsTo(b: Backend, to: string): Promise<Mail[]> {
  const all = (await (await fetch(`${b.url}/outbox.json`)).json()) as Mail[];
  return all.filter((m) => m.to === to);
}

/** Raw HTTP request against the backend with the project's key. */
export function api(b: Backend, path: string, init: RequestInit & { token?: string } = {}): Promise<Response> {
  const headers = new Headers(init.headers);
  if (!headers.has('apikey')) headers.set('apikey', b.key);
  if (init.token) headers.set('authorization', `Bearer ${init.token}`);
  return fetch(`${b.url}${path}`, { ...init, headers });
}

/** Resolves with the first value `poll` gives that is not undefined; polls with back-off, no fixed sleep. */
export async function eventually<T>(poll: () => Promise<T | undefined>, what: string, ms = EVENT_CEILING_MS): Promise<T> {
  const end = Date.now() + ms;
  for (let delay = 10; ; delay = Math.min(delay * 2, 200)) {
    const v = await poll();
    if (v !== undefined) return v;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, delay));
  }
}

type Status = 'SUBSCRIBED' | 'CHANNEL_ERROR' | 'TIMED_OUT' | 'CLOSED';

export interface Joined {
  channel: RealtimeChannel;
  status: Status;
  error?: Error;
  inbox: { event: string; payload: Record<string, unknown> }[];
  /** The channel's `system` messages (why the server ended it). */
  system: Record<string, unknown>[];
  statuses: string[];
}

/**
 * Joins a private channel and records what it receives and every status it reports; resolves at
 * the first answer (joined, refused or timed out).
 */
export function joinChannel(client: SupabaseClient, topic: string, config: { ack?: boolean } = {}): Promise<Joined> {
  const inbox: Joined['inbox'] = [];
  const system: Joined['system'] = [];
  const statuses: string[] = [];
  const channel = client.channel(topic, { config: { private: true, broadcast: { self: false, ack: config.ack ?? false } } });
  channel.on('broadcast', { event: '*' }, (m) => inbox.push({ event: m.event, payload: m.payload }));
  channel.on('system', {}, (m: Record<string, unknown>) => system.push(m));
  return new Promise((resolve) => {
    channel.subscribe((status, error) => {
      statuses.push(status);
      if (status === 'SUBSCRIBED' || status === 'CHANNEL_ERROR' || status === 'TIMED_OUT') {
        resolve({ channel, status, error, inbox, system, statuses });
      }
    });
  });
}

export const first = (j: Joined, event: string) =>
  eventually(async () => j.inbox.find((m) => m.event === event), `${event} on ${j.channel.topic}`);

/** Lets signed-in users join and send on topics under `prefix` (the app's own topics allow no client sends). */
export async function openTestTopics(b: Backend, prefix: string): Promise<void> {
  const like = `${prefix.replace(/[\\%_]/g, '\\$&')}%`;
  await b.sql.query(`create policy "tests read ${prefix} topics" on realtime.messages for select to authenticated
                     using (realtime.topic() like '${like}')`);
  await b.sql.query(`create policy "tests send on ${prefix} topics" on realtime.messages for insert to authenticated
                     with check (realtime.topic() like '${like}')`);
}

export interface RawAnswer {
  status: number;
  headers: Record<string, string | string[] | undefined>;
  body: string;
  /** The pid of the worker that answered. */
  worker: number;
}

/** One request on a connection of its own, so that successive requests reach the workers in turn. */
export function freshRequest(b: Backend, path: string, init: { method?: string; token?: string; body?: unknown } = {}): Promise<RawAnswer> {
  const body = init.body === undefined ? undefined : JSON.stringify(init.body);
  return new Promise((resolve, reject) => {
    const req = httpRequest(`${b.url}${path}`, {
      method: init.method ?? 'GET', agent: false,
      headers: {
        apikey: b.key, authorization: `Bearer ${init.token ?? b.key}`,
        ...(body === undefined ? {} : { 'content-type': 'application/json', 'content-length': Buffer.byteLength(body) }),
      },
    }, (res) => {
      let text = '';
      res.setEncoding('utf8');
      res.on('data', (d: string) => (text += d));
      res.on('end', () => resolve({ status: res.statusCode!, headers: res.headers, body: text, worker: Number(res.headers[WORKER_HEADER]) }));
    });
    req.on('error', reject);
    req.end(body);
  });
}
