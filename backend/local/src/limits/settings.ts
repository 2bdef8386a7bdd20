// What each limit allows, per account and per address (anonymous callers), with defaults that fit
// the interface's own use and a whole test run from one address. A data folder may override any of
// them in `limits.json`, for example {"rest": {"account": {"burst": 1000, "perSecond": 500}}}.
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { DATA } from '../constants.ts';
import type { Rate } from './buckets.ts';

export type Scope = 'account' | 'address' | 'session';
const SCOPES: readonly Scope[] = ['account', 'address', 'session'];

export interface Cap {
  /** How many may be held open at once. */
  max: number;
}

type Scoped<T> = Partial<Record<Scope, T>>;

const rate = (burst: number, perSecond: number): Rate => ({ burst, perSecond });

/**
 * Rates. The account of `sign_ins`, `recovery_codes` and `emails` is the e-mail address asked for
 * (the caller has no session yet); for the others it is the signed-in user. Every caller shares one
 * address on a loopback-only server, so the address values are roomy.
 */
const DEFAULT_RATES = {
  /** REST calls: table reads and writes and rpc. */
  rest: { account: rate(300, 50), address: rate(300, 50) },
  /** name_available and name_problem, on top of `rest`: each answer tells whether a name exists. */
  name_checks: { account: rate(30, 0.5), address: rate(120, 2) },
  /** Client broadcasts, over every socket of the caller and the REST broadcast route together. */
  broadcasts: { account: rate(40, 20), address: rate(40, 20) },
  /** Channel joins and token updates on joined channels (each is checked against the database). */
  joins: { account: rate(200, 20), address: rate(200, 20) },
  sign_ups: { address: rate(100, 1) },
  /** Password sign-ins, per e-mail address and per calling address. */
  sign_ins: { account: rate(30, 0.1), address: rate(100, 1) },
  /**
   * Refresh-token grants, per session and per account: each rotates the token, and a sign-in that
   * starts a new session starts no new allowance of the account.
   */
  refreshes: { session: rate(30, 1 / 10), account: rate(60, 1 / 5) },
  /** Recovery codes tried, per e-mail address. */
  recovery_codes: { account: rate(10, 1 / 60) },
  /** E-mails sent, per recipient. */
  emails: { account: rate(5, 1 / 120) },
} satisfies Record<string, Scoped<Rate>>;

const DEFAULT_CAPS = {
  /** Open realtime sockets: per address from the upgrade on, per account once it joins with a channel. */
  connections: { account: { max: 10 }, address: { max: 5000 } },
} satisfies Record<string, Scoped<Cap>>;

export type RateLimit = keyof typeof DEFAULT_RATES;
export type CapLimit = keyof typeof DEFAULT_CAPS;

export interface LimitSettings {
  rates: Record<RateLimit, Scoped<Rate>>;
  caps: Record<CapLimit, Scoped<Cap>>;
}

export const DEFAULT_LIMITS: LimitSettings = { rates: DEFAULT_RATES, caps: DEFAULT_CAPS };

const isObject = (v: unknown): v is Record<string, unknown> => typeof v === 'object' && v !== null && !Array.isArray(v);
const isCount = (v: unknown, min: number): v is number => typeof v === 'number' && Number.isFinite(v) && v >= min;

/** Overrides the defaults with an object of the file's shape; names what is wrong. */
export function mergeLimits(overrides: unknown, base: LimitSettings = DEFAULT_LIMITS): LimitSettings {
  if (!isObject(overrides)) throw new Error('must be a JSON object of limit names');
  const rates = structuredClone(base.rates);
  const caps = structuredClone(base.caps);
  for (const [name, scopes] of Object.entries(overrides)) {
    const isRate = name in rates;
    if (!isRate && !(name in caps)) throw new Error(`unknown limit "${name}"; known: ${[...Object.keys(rates), ...Object.keys(caps)].join(', ')}`);
    if (!isObject(scopes)) throw new Error(`"${name}" must be an object of scopes (${SCOPES.join(', ')})`);
    for (const [key, value] of Object.entries(scopes)) {
      const scope = SCOPES.find((x) => x === key);
      if (!scope) throw new Error(`"${name}": unknown scope "${key}" (${SCOPES.join(', ')})`);
      const target = (isRate ? rates[name as RateLimit] : caps[name as CapLimit]) as Scoped<Rate | Cap>;
      if (!(scope in target)) throw new Error(`"${name}" has no ${scope} limit`);
      if (isRate) {
        if (!isObject(value) || !isCount(value.burst, 1) || !isCount(value.perSecond, 0)) {
          throw new Error(`"${name}.${scope}" must be {"burst": number >= 1, "perSecond": number >= 0}`);
        }
        target[scope] = rate(value.burst, value.perSecond);
      } else {
        if (!isObject(value) || !isCount(value.max, 0)) throw new Error(`"${name}.${scope}" must be {"max": number >= 0}`);
        target[scope] = { max: value.max };
      }
    }
  }
  return { rates, caps };
}

/** The data folder's limits: the defaults, overridden by `limits.json` when there is one. */
export function loadLimits(dataDir: string): LimitSettings {
  const file = join(dataDir, DATA.limits);
  if (!existsSync(file)) return DEFAULT_LIMITS;
  try {
    return mergeLimits(JSON.parse(readFileSync(file, 'utf8')));
  } catch (e) {
    throw new Error(`${file}: ${e instanceof Error ? e.message : String(e)}; correct the file or remove it to use the defaults`);
  }
}
