// Every tunable number and fixed name of the local backend, in one place.

export const HOST = '127.0.0.1';
export const DEFAULT_PORT = 54321;
export const PG_BIN = '/usr/lib/postgresql/15/bin';
export const PG_SYSTEM_USER = 'postgres';
// As on hosted projects: supabase_admin is the superuser; `postgres` owns the project's schema and
// every migration is applied as it, without superuser rights.
export const PG_SUPERUSER = 'supabase_admin';
export const PG_PROJECT_OWNER = 'postgres';
export const PG_REQUEST_ROLE = 'authenticator';
export const PG_PORT = 5432; // only names the socket file; there is no TCP listener
// Waits for the database. A request waits at most DB_CONNECT_TIMEOUT_MS for a connection; PostgreSQL
// ends a statement of the server's own connections after DB_STATEMENT_TIMEOUT_MS (the API roles
// have their own, shorter ones), and the server gives up on an answer after DB_QUERY_TIMEOUT_MS,
// which only a database that does not run at all (stopped, hung) reaches. So no request waits for
// the database longer than DB_WAIT_CEILING_MS; then it answers 503.
export const DB_CONNECT_TIMEOUT_MS = 5000;
export const DB_STATEMENT_TIMEOUT_MS = 8000;
export const DB_QUERY_TIMEOUT_MS = 10_000;
export const DB_WAIT_CEILING_MS = DB_CONNECT_TIMEOUT_MS + DB_QUERY_TIMEOUT_MS;
/** /health answers within this, whatever the database does. */
export const HEALTH_ANSWER_MS = 2000;
// The server checks its postmaster this often, and waits this long between failed restarts.
export const SUPERVISE_POLL_MS = 500;
export const SUPERVISE_BACKOFF_MS = [500, 1000, 2000, 4000, 8000, 15_000, 30_000] as const;
// Room for every serving process's pools (db.ts poolSizes) and LISTEN connection, up to
// MAX_WORKERS of them, plus tools and tests beside them.
export const PG_MAX_CONNECTIONS = 400;
export const PG_POOL_BUDGET = { user: 128, admin: 32, calls: 128 } as const;
/**
 * Connections of a serving process that one-statement requests share, queued behind each other
 * (db.ts, pipeline.ts); more open while these are taken by slow calls.
 */
export const PIPELINE_CONNECTIONS = 4;

// Serving processes: a quarter of the cores by default, at most this many. Responses name the one that answered.
export const MAX_WORKERS = 64;
export const WORKER_HEADER = 'x-local-backend-worker';

// Data folder layout.
export const DATA = {
  cluster: 'pg',
  socketDir: 'run',
  pgLog: 'postgres.log',
  serverLog: 'server.log',
  serverState: 'server.json',
  secrets: 'secrets.json',
  objects: 'objects',
  limits: 'limits.json',
} as const;

// Auth.
export const ACCESS_TOKEN_TTL_S = 3600;
export const MIN_PASSWORD_LENGTH = 8;
export const BCRYPT_COST = 10;
export const USER_METADATA_LIMIT = 16 * 1024;
export const OTP_LENGTH = 6;
export const OTP_TTL_S = 3600;
/** Used refresh tokens a session keeps, so that a recent one is answered "Already Used"; older ones are deleted. */
export const USED_REFRESH_TOKENS_KEPT = 4;
export const SITE_URL = 'vorlane://auth-callback';
export const REDIRECT_SCHEME = 'vorlane:';
export const GOTRUE_API_VERSION = '2024-01-01';

// Request bodies.
export const JSON_BODY_LIMIT = 1024 * 1024;
export const STORAGE_BODY_LIMIT = 8 * 1024 * 1024;
export const JSON_DEPTH_LIMIT = 512;

// Storage.
export const STORAGE_PATH_MAX = 1024;
export const STORAGE_LIST_MAX = 1000;

// Realtime.
export const REALTIME_FRAME_LIMIT = 256 * 1024;
export const REALTIME_PAYLOAD_LIMIT = 64 * 1024;
export const REALTIME_TOPIC_LIMIT = 255;
export const REALTIME_TOPIC_PREFIX = 'realtime:';
export const REALTIME_NOTIFY_CHANNEL = 'realtime_broadcast';
// The listening connection retries this soon after it dropped, then every second at most.
export const LISTEN_RETRY_MS = [100, 200, 400, 800, 1000] as const;
// How far before the last published broadcast a catch-up reads (for transactions still open then),
// and how long broadcast rows are kept.
export const REPLAY_MARGIN_MS = 30_000;
export const REALTIME_KEEP_ROWS = '10 minutes';
/** A topic's sockets are written this many ms apart at the least; what comes meanwhile goes out together. */
export const REALTIME_BATCH_MS = 10;
/** Sockets written to in one go before the fan-out lets the event loop serve others. */
export const REALTIME_FANOUT_SLICE = 1000;
/**
 * Longest a refused caller's socket is read no further: under the HTTP server's keep-alive timeout
 * (5 s), so an idle held connection is not closed for it.
 */
export const PUSHBACK_MAX_MS = 4000;
/** Frames of one socket received and not yet handled at which the socket is read no further. */
export const REALTIME_FRAMES_WAITING = 64;
/** A socket with this much unsent is not reading: it is closed rather than buffered without end. */
export const REALTIME_SLOW_SOCKET_BYTES = 16 * 1024 * 1024;
export const PHOENIX_TOPIC = 'phoenix';
/** WebSocket close code (application range) of a socket whose session ended; the reason says so. */
export const REALTIME_SESSION_ENDED_CODE = 4001;
// Day partitions of realtime.messages made ahead of time.
export const PARTITION_DAYS_AHEAD = 2;

// Limits (their values: limits/settings.ts and the data folder's limits.json).
/** Procedures that tell whether a name exists; they count against `name_checks` too. */
export const NAME_CHECK_FUNCTIONS: readonly string[] = ['name_available', 'name_problem'];
/**
 * REST calls one account (or anonymous address) has at PostgreSQL at once, over all serving
 * processes (at least one in each); its further calls wait for its own. Two let a page's parallel
 * reads overlap; more let one account's costly calls take the processors everyone's calls need.
 */
export const REST_CALLS_PER_ACCOUNT = 2;
/** Retry-After of a refused socket: an account or address at its cap waits for one of its own to close. */
export const LIMIT_CAP_RETRY_S = 5;

// Functions.
export const VERIFICATION_COOLDOWN_S = 60;

export const CORS_ALLOW_HEADERS = [
  'apikey', 'authorization', 'x-client-info', 'content-type', 'accept', 'accept-profile',
  'content-profile', 'prefer', 'x-upsert', 'x-supabase-api-version', 'x-retry-count',
  'cache-control', 'range',
].join(', ');
export const CORS_ALLOW_METHODS = 'GET, POST, PATCH, PUT, DELETE, OPTIONS, HEAD';
