// The data folder's own JWT secret and API keys, made on first start and never built in.
import { randomBytes } from 'node:crypto';
import { closeSync, existsSync, fsyncSync, linkSync, openSync, readFileSync, rmSync, writeSync } from 'node:fs';
import { join } from 'node:path';
import { DATA } from './constants.ts';

export interface Secrets {
  jwtSecret: string;
  publishableKey: string;
  secretKey: string;
}

const KEYS = ['jwtSecret', 'publishableKey', 'secretKey'] as const;

function readSecrets(file: string): Secrets {
  let why: string;
  try {
    const s = JSON.parse(readFileSync(file, 'utf8')) as Record<string, unknown> | null;
    const missing = KEYS.filter((k) => typeof s?.[k] !== 'string' || s[k] === '');
    if (missing.length === 0) return s as unknown as Secrets;
    why = `${missing.join(', ')} missing`;
  } catch (e) {
    why = e instanceof Error ? e.message : String(e);
  }
  throw new Error(`${file} is damaged (${why}). It holds this data folder's JWT secret and API keys: restore it ` +
    `from a backup. Without one, delete it to make new keys: every session then signs in again, and Vorlane ` +
    `must be built again with the new key (scripts/run.sh does that).`);
}

export function loadOrCreateSecrets(dataDir: string): Secrets {
  const file = join(dataDir, DATA.secrets);
  if (existsSync(file)) return readSecrets(file);
  const secrets: Secrets = {
    jwtSecret: randomBytes(32).toString('base64url'),
    publishableKey: `sb_publishable_${randomBytes(18).toString('base64url')}`,
    secretKey: `sb_secret_${randomBytes(24).toString('base64url')}`,
  };
  // Written whole under another name, then linked into place: never half-written, and a second
  // start that made its own at the same moment finds the first one's.
  const tmp = `${file}.${process.pid}.tmp`;
  const fd = openSync(tmp, 'w', 0o600);
  try {
    writeSync(fd, JSON.stringify(secrets, null, 2) + '\n');
    fsyncSync(fd);
  } finally {
    closeSync(fd);
  }
  try {
    linkSync(tmp, file);
  } catch (e) {
    if ((e as NodeJS.ErrnoException).code !== 'EEXIST') throw e;
    return readSecrets(file);
  } finally {
    rmSync(tmp, { force: true });
  }
  return secrets;
}
