// The one place where failures become protocol errors. Each API area answers in its own shape:
// GoTrue {code, message} (API version 2024-01-01), PostgREST {code, details, hint, message}, storage
// {statusCode, error, message}, and plain {message} for the rest.

export type Area = 'auth' | 'rest' | 'storage' | 'functions' | 'realtime' | 'plain';

/** Why an API key or bearer token was refused (caller.ts decides, the areas answer below). */
export type CallerFailure = 'no_apikey' | 'apikey' | 'malformed' | 'signature' | 'expired' | 'session';

export class ApiError extends Error {
  constructor(
    readonly status: number,
    readonly body: unknown,
    readonly headers: Record<string, string> = {},
  ) {
    super(messageOf(body) ?? `HTTP ${status}`);
  }
}

function messageOf(body: unknown): string | undefined {
  if (body && typeof body === 'object') {
    const b = body as Record<string, unknown>;
    const m = b.msg ?? b.message;
    if (typeof m === 'string') return m;
  }
  return undefined;
}

/** GoTrue's error body for API version 2024-01-01, which every auth answer declares. */
export function authError(status: number, errorCode: string, message: string): ApiError {
  return new ApiError(status, { code: errorCode, message });
}

export function restError(
  status: number, code: string, message: string, details: string | null = null, hint: string | null = null,
): ApiError {
  return new ApiError(status, { code, details, hint, message });
}

export function storageError(status: number, statusCode: string, error: string, message: string): ApiError {
  return new ApiError(status, { statusCode, error, message });
}

export function plainError(status: number, message: string): ApiError {
  return new ApiError(status, { message });
}

/** A PostgreSQL error as node-pg reports it. */
export interface PgError {
  code: string;
  message: string;
  detail?: string;
  hint?: string;
}

export function isPgError(err: unknown): err is PgError {
  if (!(err instanceof Error)) return false;
  const { code, syscall } = err as { code?: unknown; syscall?: unknown };
  // Node's own errors name their system call: "EPIPE" would otherwise pass for a SQLSTATE.
  return typeof code === 'string' && /^[0-9A-Z]{5}$/.test(code) && syscall === undefined;
}

export const DATABASE_UNAVAILABLE = "The server's database is unavailable right now; try again in a few seconds.";
export const DISK_FULL = "No space left on the server's disk";

// Node's and node-pg's own words for a connection that could not be made or was lost.
const LOST_CONNECTION = /^(Connection terminated|timeout exceeded when trying to connect|Client has encountered a connection error|Query read timeout)/;
const LOST_ERRNO = new Set(['ECONNRESET', 'EPIPE']);
const CONNECT_ERRNO = new Set(['ECONNREFUSED', 'ENOENT', 'ETIMEDOUT']); // only from connect(): no socket, nobody listening

// PostgreSQL names a failed file operation's cause in its message: a full disk or an exhausted quota
// comes as 53100, or as an I/O or internal error (58030, XX000) when the cause is not ENOSPC itself.
const NO_SPACE = /: (No space left on device|Disk quota exceeded)$/;
const SYSTEM_ERROR = /^(53|58|XX)/;

/** The server's own resources failed (its database is away, its disk is full): never the caller's fault. */
export type ResourceFailure = 'unavailable' | 'disk_full';

export function resourceFailure(err: unknown): ResourceFailure | null {
  if (!(err instanceof Error)) return null;
  const code = (err as { code?: unknown }).code;
  if (code === '53100' || code === 'ENOSPC' || code === 'EDQUOT') return 'disk_full';
  if (isPgError(err)) {
    if (SYSTEM_ERROR.test(err.code) && NO_SPACE.test(err.message)) return 'disk_full';
    // 08: connection exceptions; 57P01-57P03: shut down, crashed, starting or recovering; 53300: too many connections.
    return code === '53300' || /^(08|57P0[123])/.test(err.code) ? 'unavailable' : null;
  }
  const syscall = (err as { syscall?: unknown }).syscall;
  const errno = typeof code === 'string' ? code : '';
  return LOST_ERRNO.has(errno) || (syscall === 'connect' && CONNECT_ERRNO.has(errno)) || LOST_CONNECTION.test(err.message)
    ? 'unavailable' : null;
}

/** 503 (with a hint when to come back) or 507, in the area's shape. */
export function resourceError(failure: ResourceFailure, area: Area): ApiError {
  const [status, message] = failure === 'disk_full' ? [507, DISK_FULL] : [503, DATABASE_UNAVAILABLE];
  const headers: Record<string, string> = failure === 'unavailable' ? { 'retry-after': '2' } : {};
  switch (area) {
    case 'auth': return new ApiError(status, { code: 'unexpected_failure', message }, headers);
    case 'rest': return new ApiError(status, { code: failure === 'disk_full' ? '53100' : 'PGRST001', details: null, hint: null, message }, headers);
    case 'storage': return new ApiError(status, { statusCode: String(status), error: failure === 'disk_full' ? 'Insufficient Storage' : 'Service Unavailable', message }, headers);
    default: return new ApiError(status, { message }, headers);
  }
}

/** HTTP status for a SQLSTATE, as PostgREST maps them. */
export function restStatus(sqlstate: string, anonymous: boolean): number {
  const exact: Record<string, number> = {
    '23503': 409, '23505': 409, '25006': 405, 'P0001': 400, '42883': 404, '42P01': 404,
  };
  if (sqlstate in exact) return exact[sqlstate]!;
  if (sqlstate === '42501') return anonymous ? 401 : 403;
  const byClass: Record<string, number> = {
    '08': 503, '09': 500, '0L': 403, '0P': 403, '25': 500, '28': 403, '2D': 500, '38': 500,
    '39': 500, '3B': 500, '40': 500, '53': 503, '54': 500, '55': 500, '57': 500, '58': 500,
    'F0': 500, 'HV': 500, 'P0': 500, 'XX': 500,
  };
  return byClass[sqlstate.slice(0, 2)] ?? 400;
}

export function pgToRest(err: PgError, anonymous: boolean): ApiError {
  return restError(restStatus(err.code, anonymous), err.code, err.message, err.detail ?? null, err.hint ?? null);
}

export function pgToStorage(err: PgError): ApiError {
  if (err.code === '23505') return storageError(400, '409', 'Duplicate', 'The resource already exists');
  if (err.code === '42501') return storageError(400, '403', 'Unauthorized', err.message);
  return storageError(400, '400', 'Invalid Request', err.message);
}

/** Whatever reached the top of a request becomes an answer in that area's shape. */
export function toApiError(err: unknown, area: Area, anonymous: boolean): ApiError {
  if (err instanceof ApiError) return err;
  const failure = resourceFailure(err);
  if (failure) return resourceError(failure, area);
  if (err instanceof BadJson) return badJsonError(area, err.message);
  if (err instanceof BodyTooLarge) return tooLargeError(area);
  if (isPgError(err)) {
    switch (area) {
      case 'rest': return pgToRest(err, anonymous);
      case 'storage': return pgToStorage(err);
      case 'auth': return authError(500, 'unexpected_failure', 'Database error');
      default: return plainError(500, 'Database error');
    }
  }
  switch (area) {
    case 'auth': return authError(500, 'unexpected_failure', 'Internal server error');
    case 'rest': return restError(500, 'PGRST000', 'Internal server error');
    case 'storage': return storageError(500, '500', 'internal', 'Internal server error');
    default: return plainError(500, 'Internal server error');
  }
}

/** A request body that is not valid JSON. */
export class BadJson extends Error {}
/** A request body larger than the route accepts. */
export class BodyTooLarge extends Error {}

export function badJsonError(area: Area, detail: string): ApiError {
  switch (area) {
    case 'auth': return authError(400, 'bad_json', `Could not parse request body as JSON: ${detail}`);
    case 'rest': return restError(400, 'PGRST102', 'Empty or invalid json', detail);
    case 'storage': return storageError(400, '400', 'Invalid JSON', `Could not parse request body as JSON: ${detail}`);
    default: return plainError(400, `Could not parse request body as JSON: ${detail}`);
  }
}

export function tooLargeError(area: Area): ApiError {
  const close = { connection: 'close' };
  switch (area) {
    case 'auth': return new ApiError(413, { code: 'request_too_large', message: 'Request body too large' }, close);
    case 'rest': return new ApiError(413, { code: 'PGRST413', details: null, hint: null, message: 'Request body too large' }, close);
    case 'storage': return new ApiError(413, { statusCode: '413', error: 'Payload too large', message: 'The object exceeded the maximum allowed size' }, close);
    default: return new ApiError(413, { message: 'Request body too large' }, close);
  }
}

export const TOO_MANY_REQUESTS = 'Too many requests — try again in a moment.';

/** A call over one of its limits, in the area's shape, with the wait in Retry-After. */
export function tooManyRequests(area: Area, retryAfterS: number): ApiError {
  const headers = { 'retry-after': String(retryAfterS) };
  switch (area) {
    case 'auth': return new ApiError(429, { code: 'over_request_rate_limit', message: 'Request rate limit reached' }, headers);
    case 'rest': return new ApiError(429, { code: 'over_request_rate_limit', details: null, hint: null, message: TOO_MANY_REQUESTS }, headers);
    case 'storage': return new ApiError(429, { statusCode: '429', error: 'too_many_requests', message: TOO_MANY_REQUESTS }, headers);
    default: return new ApiError(429, { message: TOO_MANY_REQUESTS }, headers);
  }
}

/** A refused API key or bearer token, in the area's shape. */
export function callerError(area: Area, reason: CallerFailure): ApiError {
  if (reason === 'no_apikey') {
    return new ApiError(401, { message: 'No API key found in request', hint: 'No `apikey` request header or url param was found.' });
  }
  if (reason === 'apikey') {
    return new ApiError(401, { message: 'Invalid API key', hint: 'Double check your Supabase `anon` or `service_role` API key.' });
  }
  const text = {
    malformed: 'token is malformed',
    signature: 'signature is invalid',
    expired: 'token has invalid claims: token is expired',
    session: 'Session from session_id claim in JWT does not exist',
  }[reason];
  switch (area) {
    case 'auth':
      return reason === 'session'
        ? authError(403, 'session_not_found', text)
        : authError(403, 'bad_jwt', `invalid JWT: unable to parse or verify signature, ${text}`);
    case 'rest':
      return reason === 'expired' ? restError(401, 'PGRST303', 'JWT expired') : restError(401, 'PGRST301', text);
    case 'storage':
      return storageError(400, '403', 'Unauthorized', reason === 'expired' ? 'jwt expired' : text);
    default:
      // An ended session says so here too, so a client can tell it from a bad token.
      return plainError(401, reason === 'expired' ? 'JWT expired' : reason === 'session' ? text : 'Invalid JWT');
  }
}

/** Why a realtime frame could not be served, as its error reply's reason. */
export function realtimeFailureReason(err: unknown): string {
  const failure = resourceFailure(err);
  return failure === 'disk_full' ? DISK_FULL : failure === 'unavailable' ? DATABASE_UNAVAILABLE : 'Internal server error';
}

/** Why a realtime join or token update was refused, as the channel's error reason. */
export function realtimeTokenReason(reason: CallerFailure): string {
  return {
    no_apikey: 'No API key', apikey: 'Invalid API key', malformed: 'InvalidJWTToken: token is malformed',
    signature: 'InvalidJWTToken: signature is invalid', expired: 'InvalidJWTToken: Token has expired',
    session: 'InvalidJWTToken: session has ended',
  }[reason];
}
