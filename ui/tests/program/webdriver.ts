// A small W3C WebDriver client (https://www.w3.org/TR/webdriver2/) over fetch, enough to drive the
// program's window through WebKitWebDriver.

const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';

export class WebDriverError extends Error {}

/** Longer than the driver's own script timeout (30 s), so its answer comes first. */
const COMMAND_TIMEOUT_MS = 45_000;

async function call<T>(base: string, method: string, path: string, body?: unknown): Promise<T> {
  const res = await fetch(`${base}${path}`, {
    method,
    headers: { 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(COMMAND_TIMEOUT_MS),
  });
  const json = (await res.json()) as { value: T & { error?: string; message?: string } };
  if (!res.ok) throw new WebDriverError(`${method} ${path}: ${json.value?.error}: ${json.value?.message}`);
  return json.value;
}

export class Element {
  constructor(private readonly s: Session, readonly id: string) {}
  click = () => this.s.cmd('POST', `/element/${this.id}/click`, {});
  type = (text: string) => this.s.cmd('POST', `/element/${this.id}/value`, { text });
  text = () => this.s.cmd<string>('GET', `/element/${this.id}/text`);
}

export class Session {
  constructor(
    readonly base: string,
    readonly id: string,
  ) {}

  static async start(base: string, capabilities: Record<string, unknown>): Promise<Session> {
    const v = await call<{ sessionId: string }>(base, 'POST', '/session', { capabilities: { alwaysMatch: capabilities } });
    return new Session(base, v.sessionId);
  }

  cmd<T = unknown>(method: string, path: string, body?: unknown): Promise<T> {
    return call<T>(this.base, method, `/session/${this.id}${path}`, body);
  }

  async find(css: string): Promise<Element> {
    const v = await this.cmd<Record<string, string>>('POST', '/element', { using: 'css selector', value: css });
    return new Element(this, v[ELEMENT] ?? '');
  }

  async findAll(css: string): Promise<Element[]> {
    const v = await this.cmd<Array<Record<string, string>>>('POST', '/elements', { using: 'css selector', value: css });
    return v.map((e) => new Element(this, e[ELEMENT] ?? ''));
  }

  script<T>(source: string, args: unknown[] = []): Promise<T> {
    return this.cmd<T>('POST', '/execute/sync', { script: source, args });
  }

  /** Waits, without a fixed sleep, until the page's condition (a function body returning a value) holds. */
  async until<T>(source: string, args: unknown[] = [], timeoutMs = 20_000): Promise<T> {
    return this.cmd<T>('POST', '/execute/async', {
      script: `const done = arguments[arguments.length - 1];
        const check = () => { try { return (function () { ${source} }).apply(null, ${JSON.stringify(args)}); } catch { return null; } };
        const end = Date.now() + ${timeoutMs};
        const tick = () => { const v = check(); if (v) done(v); else if (Date.now() > end) done(null); else setTimeout(tick, 50); };
        tick();`,
      args: [],
    });
  }

  end = () => call<unknown>(this.base, 'DELETE', `/session/${this.id}`).catch(() => undefined);
}
