// The project's Auth and REST interfaces as an edge function reaches them: over HTTP, with the
// project's service key, which the platform hands every function.
export interface ProjectSettings {
  /** https://<ref>.supabase.co (locally the local backend's address). */
  url: string;
  serviceKey: string;
}

/** Every call a function makes (Auth, REST, the mail provider) ends by then: a hung service keeps no caller waiting. */
export const CALL_TIMEOUT_MS = 10_000;

export interface Refusal {
  code: string;
  message: string;
}

export type RpcAnswer<T> = { ok: true; data: T } | { ok: false; refusal: Refusal };

export interface Project {
  url: string;
  /** The user an access token belongs to; null when it names none or its session has ended. */
  userOf(accessToken: string): Promise<{ id: string } | null>;
  /** A procedure of schema `public`, called as the service role; a refusal carries its SQLSTATE. */
  rpc<T>(name: string, args: Record<string, unknown>): Promise<RpcAnswer<T>>;
}

async function jsonOf(res: Response): Promise<unknown> {
  try {
    return await res.json();
  } catch {
    return null;
  }
}

function refusalOf(body: unknown): Refusal | null {
  if (typeof body !== 'object' || body === null) return null;
  const { code, message } = body as Record<string, unknown>;
  return typeof code === 'string' && typeof message === 'string' ? { code, message } : null;
}

export function project({ url, serviceKey }: ProjectSettings): Project {
  const service = { apikey: serviceKey, authorization: `Bearer ${serviceKey}` };
  return {
    url,
    async userOf(accessToken) {
      const res = await fetch(`${url}/auth/v1/user`, {
        headers: { apikey: serviceKey, authorization: `Bearer ${accessToken}` },
        signal: AbortSignal.timeout(CALL_TIMEOUT_MS),
      });
      const body = await jsonOf(res);
      if (res.status === 401 || res.status === 403) return null;
      if (!res.ok) throw new Error(`auth answered ${res.status}`);
      const id = (body as { id?: unknown } | null)?.id;
      return typeof id === 'string' ? { id } : null;
    },
    async rpc<T>(name: string, args: Record<string, unknown>): Promise<RpcAnswer<T>> {
      const res = await fetch(`${url}/rest/v1/rpc/${name}`, {
        method: 'POST',
        headers: { ...service, 'content-type': 'application/json' },
        body: JSON.stringify(args),
        signal: AbortSignal.timeout(CALL_TIMEOUT_MS),
      });
      const body = await jsonOf(res);
      if (res.ok) return { ok: true, data: body as T };
      const refusal = res.status < 500 ? refusalOf(body) : null;
      if (!refusal) throw new Error(`rpc ${name} answered ${res.status}`);
      return { ok: false, refusal };
    },
  };
}
