import { describe, expect, it } from 'vitest';
import { sessionStorageOver } from './sessionStorage';

const KEY = 'sb-127-auth-token';
const SESSION = JSON.stringify({ access_token: 'a', refresh_token: 'r', expires_at: 1 });

/** A local storage whose writes fail while `full` is set, as a full disk or an exhausted quota makes them. */
function disk() {
  const items = new Map<string, string>();
  const d = {
    full: false,
    items,
    getItem: (k: string) => items.get(k) ?? null,
    setItem(k: string, v: string) {
      if (d.full) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      items.set(k, v);
    },
    removeItem: (k: string) => void items.delete(k),
  };
  return d;
}

describe('sessionStorageOver', () => {
  it('keeps a session the disk refused for this run and says so until a write succeeds', () => {
    const d = disk();
    const s = sessionStorageOver(d as unknown as Storage);
    let told = 0;
    s.subscribe(() => told++);
    d.full = true;
    s.storage.setItem(KEY, SESSION);
    expect(s.storage.getItem(KEY)).toBe(SESSION);
    expect(s.notSaved()).toBe(true);
    d.full = false;
    s.storage.setItem(KEY, SESSION);
    expect([s.notSaved(), d.items.get(KEY), told]).toEqual([false, SESSION, 2]);
  });

  it('a sign-out ends the unsaved state too', () => {
    const d = disk();
    const s = sessionStorageOver(d as unknown as Storage);
    d.full = true;
    s.storage.setItem(KEY, SESSION);
    s.storage.removeItem(KEY);
    expect([s.notSaved(), s.storage.getItem(KEY)]).toEqual([false, null]);
  });

  it.each([
    ['cut short', SESSION.slice(0, 20), true],
    ['not a session', '"text"', true],
    ['a session', SESSION, false],
  ])('a stored session %s: damaged %s', (_name, stored, damaged) => {
    const d = disk();
    d.items.set(KEY, stored);
    const s = sessionStorageOver(d as unknown as Storage);
    expect(s.storage.getItem(KEY)).toBe(damaged ? null : stored);
    expect(s.takeDamaged()).toBe(damaged);
    expect(s.takeDamaged()).toBe(false);
    expect(d.items.has(KEY)).toBe(!damaged);
  });

  it('other keys are passed through as they are', () => {
    const d = disk();
    d.items.set('sb-127-auth-token-code-verifier', 'plain');
    expect(sessionStorageOver(d as unknown as Storage).storage.getItem('sb-127-auth-token-code-verifier')).toBe('plain');
  });
});
