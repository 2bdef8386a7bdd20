import { describe, expect, it } from 'vitest';
import { parseSavedTabs, restoredStrip, serializeTabs, type SettingRow } from './savedTabs';

const rows = (list: unknown, active?: string): SettingRow[] => [
  { key: 'landing_page', value: 'https://x.test/' },
  { key: 'tabs.list', value: typeof list === 'string' ? list : JSON.stringify(list) },
  ...(active === undefined ? [] : [{ key: 'tabs.active', value: active }]),
];

describe('parseSavedTabs', () => {
  it.each([
    ['no rows', [] as SettingRow[]],
    ['empty list text', rows('')],
    ['invalid JSON', rows('[{')],
    ['not an array', rows({ id: 'a', url: 'u' })],
    ['no usable entry', rows([{ id: 1, url: 'u' }, { id: 'a' }, null, 'x'])],
  ])('%s: nothing saved', (_name, input) => {
    expect(parseSavedTabs(input)).toBeNull();
  });

  it('keeps usable entries in order, fills missing titles and checks the active id', () => {
    const list = [{ id: 'a', url: 'https://www.a.test/' }, { id: 2, url: 'x' }, { id: 'b', url: 'https://b.test/', title: 'B' }];
    expect(parseSavedTabs(rows(list, 'b'))).toEqual({
      tabs: [
        { id: 'a', url: 'https://www.a.test/', title: 'a.test' },
        { id: 'b', url: 'https://b.test/', title: 'B' },
      ],
      activeId: 'b',
    });
    expect(parseSavedTabs(rows(list, 'gone'))?.activeId).toBe('a');
  });

  it('round-trips the saved form with the keys in order', () => {
    const tabs = [{ id: 'initial', url: 'https://a.test/', title: 'a.test' }];
    expect(serializeTabs(tabs)).toBe('[{"id":"initial","url":"https://a.test/","title":"a.test"}]');
    expect(parseSavedTabs(rows(serializeTabs(tabs), 'initial'))?.tabs).toEqual(tabs);
  });
});

describe('restoredStrip', () => {
  let n = 0;
  const fresh = () => `fresh${++n}`;
  const first = { id: 'initial', url: 'https://landing.test/', title: 'landing.test' };
  const tab = (id: string, url: string, title = '') => ({ id, url, title });
  it.each([
    {
      name: 'every saved tab comes back after the first tab, which keeps the landing page',
      saved: [tab('a', 'https://1.test/', 'A'), tab('b', 'https://2.test/')],
      strip: [['initial', 'https://landing.test/'], ['a', 'https://1.test/'], ['b', 'https://2.test/']],
    },
    {
      name: 'a saved tab at the landing page is where the first tab goes, compared as parsed addresses',
      saved: [tab('a', 'https://1.test/'), tab('b', 'HTTPS://Landing.test'), tab('c', 'https://landing.test/')],
      strip: [['a', 'https://1.test/'], ['initial', 'https://landing.test/'], ['c', 'https://landing.test/']],
    },
    {
      name: 'an entry saved as initial at another page, or under an id already used, comes back under a fresh id',
      saved: [tab('initial', 'https://1.test/'), tab('c', 'https://2.test/'), tab('c', 'https://3.test/')],
      strip: [['initial', 'https://landing.test/'], ['fresh', 'https://1.test/'], ['c', 'https://2.test/'], ['fresh', 'https://3.test/']],
    },
  ])('$name', ({ saved, strip }) => {
    const tabs = restoredStrip({ tabs: saved, activeId: saved[0]?.id ?? '' }, first, fresh);
    expect(tabs.map((t) => [t.id.replace(/\d+$/, ''), t.url])).toEqual(strip);
    expect(tabs.every((t) => t.title !== '')).toBe(true);
  });
});
