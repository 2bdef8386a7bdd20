// Limits as the routes use them: whose counters a call goes to, and the refusal it gets.
import type { IncomingMessage, ServerResponse } from 'node:http';
import type { Caller } from '../caller.ts';
import { tooManyRequests, type Area } from '../errors.ts';
import type { Coordinator, RateCheck, Verdict } from '../workers/coordinator.ts';
import { PushBack } from './pushback.ts';
import type { RateLimit, Scope } from './settings.ts';

/** Whose limits apply: an account, or an address for anonymous calls; null for the service role. */
export interface Subject {
  scope: Scope;
  id: string;
}

export function addressOf(req: IncomingMessage): string {
  return req.socket.remoteAddress ?? 'unknown';
}

export function subjectOf(caller: Caller, address: string): Subject | null {
  if (caller.role === 'service_role') return null;
  return caller.userId ? { scope: 'account', id: caller.userId } : { scope: 'address', id: address };
}

export const subjectKey = (who: Subject): string => `${who.scope}|${who.id}`;

/** How long until every short bucket of a refusal has its tokens again. */
export const refillMs = (v: Extract<Verdict, { ok: false }>): number => Math.max(0, ...v.short.map((s) => s.ms));

export class Limits {
  readonly pushBack = new PushBack();

  constructor(private readonly coordinator: Coordinator) {}

  /** Takes `n` of each limit for the subject; every limit or none. */
  allows(who: Subject | null, limits: readonly RateLimit[], n = 1): Promise<Verdict> {
    if (!who) return Promise.resolve({ ok: true });
    return this.coordinator.take(limits.map((limit) => ({ limit, ...who, n })));
  }

  /** As `allows`, for HTTP routes: a refusal throws the area's 429. */
  async charge(area: Area, who: Subject | null, limits: readonly RateLimit[], n = 1): Promise<void> {
    refuseOver(area, await this.allows(who, limits, n));
  }

  /**
   * As `charge`, decided from the request's headers before its body is read; a refused caller's
   * socket is then read no further until the bucket has a token again (TCP back-pressure).
   */
  async chargeRequest(area: Area, req: IncomingMessage, res: ServerResponse, who: Subject | null, limits: readonly RateLimit[]): Promise<void> {
    const v = await this.allows(who, limits);
    if (v.ok) return;
    this.pushBack.holdAfter(res, req.socket, subjectKey(who!), refillMs(v));
    throw tooManyRequests(area, v.retryAfterS);
  }

  /** Checks of several subjects at once (a sign-in counts for its e-mail and for its address). */
  async chargeAll(area: Area, checks: RateCheck[]): Promise<void> {
    refuseOver(area, await this.coordinator.take(checks));
  }
}

function refuseOver(area: Area, v: Verdict): void {
  if (!v.ok) throw tooManyRequests(area, v.retryAfterS);
}
