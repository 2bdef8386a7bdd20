// Applies the platform schemas, the server's own plumbing and then every migration, each once and
// in filename order, recording what was applied. Migrations are also recorded where `supabase db
// push` records them (supabase_migrations.schema_migrations), so `schema_version()` and the CLI read
// a local data folder as they read a hosted project.
import { createHash } from 'node:crypto';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import type pg from 'pg';
import { PG_PROJECT_OWNER } from './constants.ts';

const here = dirname(fileURLToPath(import.meta.url));
export const LOCAL_ROOT = resolve(here, '..');

/** The platform and the server's plumbing need the superuser; migrations run as the project owner. */
export const MIGRATIONS_DIR = resolve(LOCAL_ROOT, '../supabase/migrations');
export const SQL_SOURCES: { label: string; dir: string; asOwner: boolean }[] = [
  { label: 'platform', dir: join(LOCAL_ROOT, 'platform'), asOwner: false },
  { label: 'server', dir: join(LOCAL_ROOT, 'server-sql'), asOwner: false },
  { label: 'migrations', dir: MIGRATIONS_DIR, asOwner: true },
];

// `<version>_<name>.sql`, as the Supabase CLI names and records migrations.
const CLI_MIGRATION = '^migrations/([0-9]+)_(.*)\\.sql$';
// The CLI's history, owned by the project owner as `supabase db push` leaves it.
const CLI_HISTORY = `create schema if not exists supabase_migrations;
  create table if not exists supabase_migrations.schema_migrations (version text primary key, statements text[], name text);
  alter schema supabase_migrations owner to ${PG_PROJECT_OWNER};
  alter table supabase_migrations.schema_migrations owner to ${PG_PROJECT_OWNER}`;
const RECORD_FOR_CLI = `insert into supabase_migrations.schema_migrations (version, name)
  select m[1], m[2] from regexp_match($1, '${CLI_MIGRATION}') m where m is not null
  on conflict (version) do nothing`;

export interface SqlFile {
  name: string;
  sql: string;
  /** Applied as `postgres` without superuser rights, as on a hosted project. */
  asOwner: boolean;
}

export function sqlFiles(): SqlFile[] {
  return SQL_SOURCES.flatMap(({ label, dir, asOwner }) =>
    existsSync(dir)
      ? readdirSync(dir).filter((f) => f.endsWith('.sql')).sort()
        .map((f) => ({ name: `${label}/${f}`, sql: readFileSync(join(dir, f), 'utf8'), asOwner }))
      : []);
}

const sha256 = (s: string): string => createHash('sha256').update(s).digest('hex');

/**
 * Returns the names applied now; throws naming the file that failed (its changes rolled back).
 * `db` is a superuser connection; a migration runs under the project owner's authorization inside
 * the transaction that records it.
 */
export async function migrate(db: pg.Client, files: SqlFile[]): Promise<string[]> {
  await db.query(`create schema if not exists local_backend;
    create table if not exists local_backend.applied_migrations (
      name text primary key, sha256 text not null, applied_at timestamptz not null default now())`);
  const applied = new Map((await db.query<{ name: string; sha256: string }>('select name, sha256 from local_backend.applied_migrations'))
    .rows.map((r) => [r.name, r.sha256]));
  const done: string[] = [];
  // Made once the platform (and with it the project owner) exists, before the first migration.
  let history = false;
  for (const f of files) {
    if (f.asOwner && !history) {
      await db.query(CLI_HISTORY);
      history = true;
    }
    const hash = sha256(f.sql);
    const known = applied.get(f.name);
    if (known !== undefined) {
      if (known !== hash) console.warn(`warning: ${f.name} changed after it was applied; add a new migration instead`);
      // Data folders made before the history was kept get it here.
      if (f.asOwner) await db.query(RECORD_FOR_CLI, [f.name]);
      continue;
    }
    try {
      await db.query('begin');
      if (f.asOwner) await db.query(`set local session authorization ${PG_PROJECT_OWNER}`);
      await db.query(f.sql);
      if (f.asOwner) await db.query('reset session authorization');
      await db.query('insert into local_backend.applied_migrations (name, sha256) values ($1, $2)', [f.name, hash]);
      if (f.asOwner) await db.query(RECORD_FOR_CLI, [f.name]);
      await db.query('commit');
      done.push(f.name);
    } catch (e) {
      await db.query('rollback');
      throw new Error(`${f.name}: ${e instanceof Error ? e.message : String(e)}`);
    }
  }
  return done;
}
