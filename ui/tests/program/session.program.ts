// The program's session as the backend decides it, in the real window: a sign-in on another device
// ends this one at once with the notice, and a sign-in link is asked about by the account it really
// belongs to, whatever its access token claims.
import { execFile } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { promisify } from 'node:util';
import { afterEach, describe, expect, inject, it } from 'vitest';
import { clickText, saveScreenshot, signedInProgram, startedProgram } from './programUser';
import type { Session } from './webdriver';

const run = promisify(execFile);
const REVOKED = 'You were signed out because your account was signed in on another device.';
const sessions: Session[] = [];
afterEach(async () => {
  await Promise.all(sessions.splice(0).map((s) => s.end()));
});

function backendCall(path: string, body: unknown): Promise<Response> {
  const key = inject('backendKey');
  return fetch(`${inject('backendUrl')}${path}`, {
    method: 'POST',
    headers: { apikey: key, authorization: `Bearer ${key}`, 'content-type': 'application/json' },
    body: JSON.stringify(body),
  });
}

async function passwordGrant(email: string, password: string): Promise<{ access_token: string; refresh_token: string }> {
  const res = await backendCall('/auth/v1/token?grant_type=password', { email, password });
  expect(res.ok).toBe(true);
  return (await res.json()) as { access_token: string; refresh_token: string };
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

describe('the session in the program', () => {
  it('a sign-in on another device ends this one within seconds: the notice and the sign-in screen, no backend text', async () => {
    const { s, pids, user } = await signedInProgram((started) => sessions.push(started));
    await (await s.find('.tray-toggle[title="Show chat"]')).click();
    expect(await s.until("return document.querySelector('aside.tray[data-channel=\"joined\"]') ? true : null")).toBe(true);

    await passwordGrant(user.email, user.password);
    const notice = await s.until<string>("const n = document.querySelector('.gate .gate-notice'); return n ? n.textContent : null");
    expect(notice).toBe(REVOKED);
    await saveScreenshot(pids, 'signed-in-elsewhere.png');
    expect(await s.script<string>('return document.body.textContent')).not.toMatch(/JWT|session_id|claim/i);
    expect(await s.script<number>("return document.querySelectorAll('.profile-pill, aside.tray').length")).toBe(0);
  });

  it('a link with a forged access token asks by the address of the account its refresh token signs into', async () => {
    const { s, pids } = await startedProgram((started) => sessions.push(started));
    expect(await s.until("return document.querySelector('.gate') ? true : null")).toBe(true);
    const [pid] = pids;
    expect(pid).toBeDefined();

    const tag = randomBytes(4).toString('hex');
    const attacker = { email: `a${tag}\u202Elevi@example.test`, password: `pw-${tag}-ok` };
    const made = await backendCall('/auth/v1/signup', { ...attacker, data: { account_name: `atk${tag}`, display_name: `Attacker ${tag}` } });
    expect(made.ok).toBe(true);
    const victim = `victim${tag}@example.test`;
    const forged = [{ alg: 'none', typ: 'JWT' }, { sub: 'victim', email: victim, role: 'authenticated', exp: 4102444800 }]
      .map((part) => Buffer.from(JSON.stringify(part)).toString('base64url'))
      .join('.');
    const { refresh_token } = await passwordGrant(attacker.email, attacker.password);
    const link = `vorlane://auth-callback#${new URLSearchParams({ access_token: `${forged}.`, refresh_token })}`;
    await run(inject('programBinary'), [link], { env: environmentOf(pid ?? ''), timeout: 20_000 });

    const shown = attacker.email.replace('\u202E', '[U+202E]');
    const title = await s.until<string>("const d = document.querySelector('[role=\"dialog\"] .reason-title'); return d ? d.textContent : null");
    expect(title).toBe(`Sign in as ${shown}?`);
    expect(await s.script<string>("return document.querySelector('[role=\"dialog\"] bdi').textContent")).toBe(shown);
    expect(await s.script<string>('return document.body.textContent')).not.toContain(victim);
    await saveScreenshot(pids, 'sign-in-link-real-account.png');
    await clickText(s, '[role="dialog"] button', 'Sign in');
    expect(
      await s.until(`return [...document.querySelectorAll('.profile-pill')].some((p) => p.textContent.includes(${JSON.stringify(`Attacker ${tag}`)})) || null`),
    ).toBe(true);
  });
});
