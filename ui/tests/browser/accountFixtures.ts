// Account and operator helpers for the profile, settings and emote browser tests.
import { execFile } from 'node:child_process';
import { join } from 'node:path';
import { promisify } from 'node:util';
import type { Page } from 'playwright-core';
import { inject } from 'vitest';
import type { TestUser } from './fixtures';

const run = promisify(execFile);

/** Runs SQL as the database owner, as operators do (entitlements, blocks set up without the chat). */
export async function operatorSql(sql: string): Promise<string> {
  const socket = join(inject('backendDataDir'), 'run');
  const { stdout } = await run('psql', ['-h', socket, '-U', 'postgres', '-d', 'postgres', '-v', 'ON_ERROR_STOP=1', '-qAtc', sql]);
  return stdout.trim();
}

/** Creates an account over the backend's HTTP interface, without a browser. */
export async function createAccount(user: TestUser): Promise<void> {
  const url = inject('backendUrl');
  const key = inject('backendKey');
  const res = await fetch(`${url}/auth/v1/signup`, {
    method: 'POST',
    headers: { apikey: key, authorization: `Bearer ${key}`, 'content-type': 'application/json' },
    body: JSON.stringify({
      email: user.email,
      password: user.password,
      data: { account_name: user.accountName, display_name: user.profileName },
    }),
  });
  if (!res.ok) throw new Error(`sign-up failed: ${res.status} ${await res.text()}`);
}

/** A small PNG drawn in the page: a red square on a transparent background. */
export async function smallPng(page: Page): Promise<Buffer> {
  const base64 = await page.evaluate(() => {
    const canvas = document.createElement('canvas');
    canvas.width = 64;
    canvas.height = 64;
    const ctx = canvas.getContext('2d');
    if (!ctx) throw new Error('no canvas');
    ctx.fillStyle = '#e00';
    ctx.fillRect(16, 16, 32, 32);
    return canvas.toDataURL('image/png').split(',')[1] ?? '';
  });
  return Buffer.from(base64, 'base64');
}

export const sqlText = (s: string) => `'${s.replace(/'/g, "''")}'`;
