import { afterEach, describe, expect, it, vi } from 'vitest';
import { loadAndInjectUrlRules } from './urlRules';
import type { RulesFetch } from './urlRulesApi';

function native(refuse = false) {
  const calls: Array<[string, unknown?]> = [];
  return {
    calls,
    setUrlRules: async (rules: unknown) => {
      calls.push(['set_url_rules', rules]);
      if (refuse) throw 'invalid args `rules` for command `set_url_rules`';
    },
    resyncRoom: async () => void calls.push(['resync_room']),
  };
}

const row = (over: object = {}) => ({ kind: 'blacklist', match_type: 'prefix', pattern: 'utm_', scope: 'query', domain: null, ...over });

describe('loadAndInjectUrlRules', () => {
  afterEach(() => vi.restoreAllMocks());

  it('sends the enabled rows in order with match_type and a null domain, then resyncs the room', async () => {
    const n = native();
    const info = vi.spyOn(console, 'info').mockImplementation(() => undefined);
    const rows = [row(), row({ match_type: 'exact', pattern: 'ref', domain: 'shop.example', scope: 'path' })];
    await loadAndInjectUrlRules(async () => ({ rows }), n);
    expect(n.calls).toEqual([
      [
        'set_url_rules',
        [
          { kind: 'blacklist', matchType: 'prefix', pattern: 'utm_', scope: 'query', domain: null },
          { kind: 'blacklist', matchType: 'exact', pattern: 'ref', scope: 'path', domain: 'shop.example' },
        ],
      ],
      ['resync_room'],
    ]);
    expect(info).toHaveBeenCalledWith('Injected 2 URL rules from database.');
  });

  it.each<[string, RulesFetch, string, string]>([
    ['no rows', async () => ({ rows: [] }), 'warn', 'url_rules empty; using built-in rules.'],
    ['a backend error', async () => ({ error: 'permission denied' }), 'error', 'url_rules fetch failed; using built-in rules:'],
    ['a thrown failure', () => Promise.reject(new Error('offline')), 'error', 'loadAndInjectUrlRules error; using built-in rules:'],
  ])('with %s keeps the native rules and logs', async (_name, fetchRules, level, text) => {
    const n = native();
    const log = vi.spyOn(console, level as 'warn' | 'error').mockImplementation(() => undefined);
    await loadAndInjectUrlRules(fetchRules, n);
    expect(n.calls).toEqual([]);
    expect(log.mock.calls[0]?.[0]).toBe(text);
  });

  it('logs a refused set_url_rules and does not resync', async () => {
    const n = native(true);
    const log = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    vi.spyOn(console, 'info').mockImplementation(() => undefined);
    await expect(loadAndInjectUrlRules(async () => ({ rows: [row()] }), n)).resolves.toBeUndefined();
    expect(n.calls.map((c) => c[0])).toEqual(['set_url_rules']);
    expect(log.mock.calls[0]?.[0]).toBe('loadAndInjectUrlRules error; using built-in rules:');
  });
});
