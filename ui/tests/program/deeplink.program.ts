// Sign-in links through a real second launch, as the desktop's link handler passes a `vorlane:` link
// opened anywhere: the running, signed-out program asks before the link signs anyone in.
import { execFile } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { promisify } from 'node:util';
import { afterEach, describe, expect, inject, it } from 'vitest';
import { clickText, saveScreenshot, startedProgram } from './programUser';
import type { Session } from './webdriver';

const run = promisify(execFile);
const sessions: Session[] = [];
afterEach(async () => {
  await Promise.all(sessions.splice(0).map((s) => s.end()));
});

/** An account made over the backend's HTTP interface, and a `vorlane:` link with fresh tokens of it. */
async function accountLink(): Promise<{ email: string; name: string; link: () => Promise<string> }> {
  const url = inject('backendUrl');
  const key = inject('backendKey');
  const headers = { apikey: key, authorization: `Bearer ${key}`, 'content-type': 'application/json' };
  const tag = randomBytes(4).toString('hex');
  const email = `link${tag}@example.test`;
  const password = `pw-${tag}-ok`;
  const name = `Linked ${tag}`;
  const made = await fetch(`${url}/auth/v1/signup`, {
    method: 'POST',
    headers,
    body: JSON.stringify({ email, password, data: { account_name: `link${tag}`, display_name: name } }),
  });
  expect(made.ok).toBe(true);
  const link = async () => {
    const res = await fetch(`${url}/auth/v1/token?grant_type=password`, { method: 'POST', headers, body: JSON.stringify({ email, password }) });
    const s = (await res.json()) as { access_token: string; refresh_token: string };
    return `vorlane://auth-callback#${new URLSearchParams({ access_token: s.access_token, refresh_token: s.refresh_token })}`;
  };
  return { email, name, link };
}

/** The environment of a running program (its home, runtime folder and display), for a second launch. */
function environmentOf(pid: string): NodeJS.ProcessEnv {
  const env: NodeJS.ProcessEnv = {};
  for (const entry of readFileSync(`/proc/${pid}/environ`, 'utf8').split('\0')) {
    const at = entry.indexOf('=');
    if (at > 0) env[entry.slice(0, at)] = entry.slice(at + 1);
  }
  return env;
}

const promptFor = (email: string) =>
  `return document.querySelector(${JSON.stringify(`[role="dialog"][aria-label="Sign in as ${email}?"]`)}) ? true : null`;

describe('sign-in links in the program', () => {
  it('a link handed over by a second launch asks first: refused, nothing is signed in; accepted, it signs in', async () => {
    const { s, pids } = await startedProgram((started) => sessions.push(started));
    expect(await s.until("return document.querySelector('.gate') ? true : null")).toBe(true);
    const [pid] = pids;
    expect(pid).toBeDefined();
    const env = environmentOf(pid ?? '');
    const account = await accountLink();
    const secondLaunch = async () => {
      // The second process hands the link over and ends at once with status 0.
      await run(inject('programBinary'), [await account.link()], { env, timeout: 20_000 });
    };

    await secondLaunch();
    expect(await s.until(promptFor(account.email))).toBe(true);
    await saveScreenshot(pids, 'sign-in-link-prompt.png');
    await clickText(s, '[role="dialog"] button', "Don't sign in");
    expect(await s.until("return !document.querySelector('[role=\"dialog\"]') && document.querySelector('.gate') ? true : null")).toBe(true);
    expect(await s.script("return Object.keys(localStorage).filter((k) => k.endsWith('-auth-token')).length")).toBe(0);
    expect(await s.script("return document.querySelectorAll('.profile-pill').length")).toBe(0);

    await secondLaunch();
    expect(await s.until(promptFor(account.email))).toBe(true);
    await clickText(s, '[role="dialog"] button', 'Sign in');
    expect(
      await s.until(`return [...document.querySelectorAll('.profile-pill')].some((p) => p.textContent.includes(${JSON.stringify(account.name)})) || null`),
    ).toBe(true);
  });
});
