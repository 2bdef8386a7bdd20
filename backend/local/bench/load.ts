// Load generators for the benchmarks, each on a thread of its own so that the load is not held to
// one core: realtime sockets that time every delivery, clients that call an rpc or run a raw query
// in a closed loop, and a flooder that sends as fast as the server takes it.
import { Agent, request as httpRequest } from 'node:http';
import { isMainThread, parentPort, Worker, workerData } from 'node:worker_threads';
import pg from 'pg';
import WebSocket from 'ws';
import { runSeries, type Statement } from '../src/series.ts';
import { pinThread } from './pin.ts';

export type Task =
  /** `sockets` realtime sockets joined to `topic`, with the tokens in turn; deliveries carry {t}. */
  | { kind: 'listen'; wsUrl: string; topic: string; tokens: string[]; sockets: number }
  /**
   * `clients` keep-alive HTTP connections calling `fn` back to back, with the tokens in turn: the
   * request supabase-js sends, from a client light enough that the server, not the load, is measured
   * (Node's fetch costs several times node:http's processor time per call).
   */
  | { kind: 'rpc'; url: string; key: string; tokens: string[]; clients: number; fn: string; path?: string }
  /** `clients` pg connections running `sql` with `values` back to back. */
  | { kind: 'query'; connection: pg.ClientConfig; sql: string; values: unknown[]; clients: number }
  /** `clients` pg connections sending `statements` back to back, each time as one series: one round trip. */
  | { kind: 'series'; connection: pg.ClientConfig; statements: Statement[]; clients: number }
  /**
   * One account's flood: `rpcLoops` rpc calls and `sockets` sockets of broadcasts, all back to back;
   * the thread runs on `cores` when given.
   */
  | { kind: 'flood'; url: string; key: string; wsUrl: string; token: string; topic: string; rpcLoops: number; sockets: number; cores?: string };

/** From the benchmark to a thread. */
export type Command = { cmd: 'run'; ms: number } | { cmd: 'report' } | { cmd: 'stop' };

/** From a thread to the benchmark. */
export type Report =
  | { ready: true }
  /** Calls made in a run, how many were refused, and (flood) the broadcast frames sent beside them. */
  | { done: true; calls: number; refused: number; broadcasts?: number }
  /** Delivery latencies since the last report, and when the latest delivery came (epoch ms). */
  | { latencies: Float64Array; last: number };

const now = (): number => performance.timeOrigin + performance.now();

/** A thread running `task`; answers each command with one report. */
export class LoadThread {
  private readonly worker: Worker;
  private readonly reports: Report[] = [];
  private waiters: { resolve: (r: Report) => void; reject: (e: Error) => void }[] = [];
  private failure: Error | null = null;

  constructor(task: Task) {
    // A thread does not inherit the TypeScript loader: it registers it, then loads this module.
    const boot = `import(${JSON.stringify(import.meta.resolve('tsx/esm/api'))}).then((tsx) => { tsx.register(); ` +
      `return import(${JSON.stringify(import.meta.url)}); })`;
    this.worker = new Worker(boot, { eval: true, workerData: task });
    this.worker.on('message', (r: Report) => {
      const w = this.waiters.shift();
      if (w) w.resolve(r);
      else this.reports.push(r);
    });
    // A thread that fails fails the benchmark, which then stops what it started.
    const fail = (e: Error): void => {
      this.failure ??= e;
      for (const w of this.waiters.splice(0)) w.reject(e);
    };
    this.worker.on('error', fail);
    this.worker.on('exit', () => fail(new Error('load thread ended')));
  }

  next(): Promise<Report> {
    const r = this.reports.shift();
    if (r) return Promise.resolve(r);
    if (this.failure) return Promise.reject(this.failure);
    return new Promise((resolve, reject) => this.waiters.push({ resolve, reject }));
  }

  send(c: Command): Promise<Report> {
    this.worker.postMessage(c);
    return this.next();
  }

  async stop(): Promise<void> {
    this.worker.postMessage({ cmd: 'stop' } satisfies Command);
    await new Promise((r) => this.worker.once('exit', r));
  }
}

/** Runs `call` in `loops` closed loops for `ms`; counts calls and those `call` reports refused. */
async function closedLoops(loops: number, ms: number, call: (i: number) => Promise<boolean>): Promise<Report> {
  const end = performance.now() + ms;
  let calls = 0;
  let refused = 0;
  await Promise.all(Array.from({ length: loops }, async (_, i) => {
    while (performance.now() < end) {
      if (!(await call(i))) refused++;
      calls++;
    }
  }));
  return { done: true, calls, refused };
}

/** POSTs of an rpc over keep-alive connections; a call answers whether it got a 2xx. */
function rpcCaller(base: string, key: string, fn: string, sockets: number, path = `/rest/v1/rpc/${fn}`): { call(token: string, body: string): Promise<boolean>; close(): void } {
  const agent = new Agent({ keepAlive: true, maxSockets: sockets });
  const url = `${base}${path}`;
  return {
    call: (token, body) => new Promise((resolve) => {
      const headers = {
        apikey: key, authorization: `Bearer ${token}`, 'content-type': 'application/json', 'content-profile': 'public',
        'content-length': String(Buffer.byteLength(body)),
      };
      const req = httpRequest(url, { method: 'POST', agent, headers }, (res) => {
        res.resume();
        res.on('end', () => resolve(res.statusCode! >= 200 && res.statusCode! < 300));
      });
      // A kept-alive connection the server closed while idle can fail the call that reuses it: a failed call.
      req.on('error', () => resolve(false));
      req.end(body);
    }),
    close: () => agent.destroy(),
  };
}

function joinSocket(wsUrl: string, topic: string, token: string, onBroadcast: (data: WebSocket.RawData) => void): Promise<WebSocket> {
  return new Promise((resolve, reject) => {
    const ws = new WebSocket(wsUrl);
    ws.on('message', (data) => {
      const text = String(data);
      if (text.startsWith('["join","join"')) {
        if (text.includes('"status":"ok"')) resolve(ws);
        else reject(new Error(`join refused: ${text}`));
      } else {
        onBroadcast(data);
      }
    });
    ws.once('open', () => ws.send(JSON.stringify(['join', 'join', `realtime:${topic}`, 'phx_join',
      { config: { private: true, broadcast: { self: false } }, access_token: token }])));
    ws.once('error', reject);
  });
}

async function runThread(task: Task): Promise<void> {
  const port = parentPort!;
  const reply = (r: Report, transfer: ArrayBuffer[] = []): void => port.postMessage(r, transfer);
  let run: (ms: number) => Promise<Report> = async () => ({ done: true, calls: 0, refused: 0 });
  let report: () => void = () => reply({ latencies: new Float64Array(0), last: 0 });
  const closers: (() => Promise<void> | void)[] = [];

  if (task.kind === 'listen') {
    let latencies = new Float64Array(1 << 16);
    let n = 0;
    let last = 0;
    const onBroadcast = (data: WebSocket.RawData): void => {
      const t = (JSON.parse(String(data)) as [null, null, string, string, { payload?: { t?: number } }])[4].payload?.t;
      if (typeof t !== 'number') return;
      last = now();
      if (n === latencies.length) {
        const grown = new Float64Array(latencies.length * 2);
        grown.set(latencies);
        latencies = grown;
      }
      latencies[n++] = last - t;
    };
    const sockets: WebSocket[] = [];
    for (let i = 0; i < task.sockets; i += 50) {
      sockets.push(...(await Promise.all(Array.from({ length: Math.min(50, task.sockets - i) }, (_, j) =>
        joinSocket(task.wsUrl, task.topic, task.tokens[(i + j) % task.tokens.length]!, onBroadcast)))));
    }
    closers.push(() => sockets.forEach((s) => s.terminate()));
    report = () => {
      const out = latencies.slice(0, n);
      n = 0;
      reply({ latencies: out, last }, [out.buffer]);
    };
  } else if (task.kind === 'rpc') {
    const rpc = rpcCaller(task.url, task.key, task.fn, task.clients, task.path);
    closers.push(rpc.close);
    run = (ms) => closedLoops(task.clients, ms, (i) => rpc.call(task.tokens[i % task.tokens.length]!, '{}'));
  } else if (task.kind === 'query') {
    const conns = Array.from({ length: task.clients }, () => new pg.Client(task.connection));
    await Promise.all(conns.map((c) => c.connect()));
    closers.push(() => Promise.all(conns.map((c) => c.end())).then(() => undefined));
    run = (ms) => closedLoops(task.clients, ms, async (i) => {
      await conns[i]!.query({ name: 'bench', text: task.sql, values: task.values });
      return true;
    });
  } else if (task.kind === 'series') {
    const conns = Array.from({ length: task.clients }, () => new pg.Client(task.connection));
    await Promise.all(conns.map((c) => c.connect()));
    closers.push(() => Promise.all(conns.map((c) => c.end())).then(() => undefined));
    run = (ms) => closedLoops(task.clients, ms, async (i) => {
      await runSeries(conns[i]!, task.statements);
      return true;
    });
  } else {
    if (task.cores) pinThread(task.cores);
    const rpc = rpcCaller(task.url, task.key, 'fetch_recent_messages', task.rpcLoops);
    closers.push(rpc.close);
    const sockets = await Promise.all(Array.from({ length: task.sockets }, () => joinSocket(task.wsUrl, task.topic, task.token, () => undefined)));
    closers.push(() => sockets.forEach((s) => s.terminate()));
    const frame = JSON.stringify(['join', '1', `realtime:${task.topic}`, 'broadcast', { type: 'broadcast', event: 'msg', payload: { flood: true } }]);
    const body = JSON.stringify({ p_room_hash: task.topic.slice(task.topic.lastIndexOf(':') + 1) });
    run = async (ms) => {
      // Broadcasts: each socket writes whenever its buffer has room, as fast as the server reads. A
      // full buffer waits a millisecond rather than spinning: a spinning flood takes the processor
      // from the clients that measure, which says nothing about the server.
      let broadcasts = 0;
      const end = performance.now() + ms;
      const pumps = sockets.map(async (s) => {
        while (performance.now() < end) {
          if (s.bufferedAmount < 64 * 1024) {
            s.send(frame);
            broadcasts++;
            await new Promise((r) => setImmediate(r));
          } else {
            await new Promise((r) => setTimeout(r, 1));
          }
        }
      });
      const [calls] = await Promise.all([closedLoops(task.rpcLoops, ms, () => rpc.call(task.token, body)), ...pumps]);
      return { ...calls, broadcasts };
    };
  }

  port.on('message', (c: Command) => {
    if (c.cmd === 'run') void run(c.ms).then((r) => reply(r));
    else if (c.cmd === 'report') report();
    else void Promise.all(closers.map((f) => f())).finally(() => process.exit(0));
  });
  reply({ ready: true });
}

if (!isMainThread) void runThread(workerData as Task);
