import { describe, expect, it } from 'vitest';
import { fitSavedTabs, parseSavedTabs, restoredStrip, serializeTabs, type SettingRow } from './savedTabs';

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
  it.each([
    {
      name: 'the first entry becomes initial and its active id maps to initial',
      saved: { tabs: [{ id: 'a', url: 'u1', title: 'A' }, { id: 'b', url: 'u2', title: '' }], activeId: 'a' },
      ids: ['initial', 'b'],
      active: 'initial',
    },
    {
      name: 'a later entry saved as initial gets a fresh id',
      saved: { tabs: [{ id: 'a', url: 'u1', title: 'A' }, { id: 'initial', url: 'u2', title: 'B' }], activeId: 'b' },
      ids: ['initial', 'fresh'],
      active: 'initial',
    },
    {
      name: 'a duplicate id gets a fresh id and a later active id stays',
      saved: {
        tabs: [{ id: 'initial', url: 'u1', title: 'A' }, { id: 'c', url: 'u2', title: 'B' }, { id: 'c', url: 'u3', title: 'C' }],
        activeId: 'c',
      },
      ids: ['initial', 'c', 'fresh'],
      active: 'c',
    },
  ])('$name', ({ saved, ids, active }) => {
    const strip = restoredStrip(saved, fresh);
    expect(strip.tabs.map((t) => t.id.replace(/\d+$/, ''))).toEqual(ids);
    expect(strip.tabs.map((t) => t.url)).toEqual(saved.tabs.map((t) => t.url));
    expect(strip.activeId).toBe(active);
    expect(strip.tabs.every((t) => t.title !== '')).toBe(true);
  });
});

describe('fitSavedTabs', () => {
  const entry = (id: string, size: number) => ({ id, url: `https://${'a'.repeat(size)}.test/`, title: 't' });
  const bytes = (text: string) => new TextEncoder().encode(text).length;
  const tabs = [entry('a', 10), entry('b', 400), entry('c', 10), entry('d', 10)];
  const small = bytes(serializeTabs([tabs[0]!, tabs[2]!, tabs[3]!]));
  const all = serializeTabs(tabs);

  it('saves the whole strip when it fits, to the byte', () => {
    expect(fitSavedTabs(tabs, 'b', bytes(all))).toEqual({ listText: all, activeId: 'b', leftOut: 0 });
  });

  it.each([
    // One byte short: the last tab that fits in strip order goes.
    ['the last one out', 'b', bytes(all) - 1, ['a', 'b', 'c'], 'b'],
    // The active tab is kept first; a tab too long for what is left is skipped, later ones still fit.
    ['the long one out, later ones kept', 'd', small, ['a', 'c', 'd'], 'd'],
    ['only the active tab', 'c', bytes(serializeTabs([tabs[2]!])), ['c'], 'c'],
    // An active tab longer than the whole limit cannot be saved; the first saved tab becomes active.
    ['an active tab too long for the limit', 'b', small, ['a', 'c', 'd'], 'a'],
  ])('%s', (_name, active, max, ids, savedActive) => {
    const fitted = fitSavedTabs(tabs, active, max);
    expect(bytes(fitted.listText)).toBeLessThanOrEqual(max);
    expect((JSON.parse(fitted.listText) as Array<{ id: string }>).map((t) => t.id)).toEqual(ids);
    expect(fitted).toMatchObject({ activeId: savedActive, leftOut: tabs.length - ids.length });
  });

  it('counts bytes of UTF-8, not UTF-16 units', () => {
    const wide = [{ id: 'a', url: 'https://ü.test/', title: '日本語' }, { id: 'b', url: 'https://b.test/', title: 'b' }];
    const fitted = fitSavedTabs(wide, 'b', serializeTabs(wide).length);
    expect(fitted.leftOut).toBe(1);
  });
});
