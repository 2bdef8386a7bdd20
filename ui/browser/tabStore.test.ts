import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { SettingsAccess } from './ports';
import { SETTING_MAX_BYTES, serializeTabs, type SettingRow, type TabSettingKey } from './savedTabs';
import type { TabEntry } from './tabEntry';
import { TAB_SAVE_DELAY, TabStore, tabsLeftOutNotice } from './tabStore';
import { makeSurvivingTabs, type SurvivingTabsSource } from './survivingTabs';
import { FakeNative, settle } from './testing/fakeNative';

const HOME = 'https://home.test/';

class FakeSettings implements SettingsAccess {
  rows: SettingRow[] = [];
  failRead = false;
  failSaves = false;
  saves: Array<[string, string]> = [];
  async readRows() {
    if (this.failRead) throw new Error('backend down');
    return this.rows;
  }
  async save(key: TabSettingKey, value: string) {
    if (this.failSaves) throw new Error('backend down');
    // The backend's own limit on one setting.
    if (new TextEncoder().encode(value).length > SETTING_MAX_BYTES) throw new Error('Setting is too large.');
    this.saves.push([key, value]);
  }
  saveList(tabs: TabEntry[], active: string) {
    this.rows = [
      { key: 'tabs.list', value: serializeTabs(tabs) },
      { key: 'tabs.active', value: active },
    ];
  }
}

const tab = (id: string, url: string): TabEntry => ({ id, url, title: url });

function setup() {
  const native = new FakeNative();
  const settings = new FakeSettings();
  const address: string[] = [];
  const logged: string[] = [];
  const survivingTabs = makeSurvivingTabs(native);
  let n = 0;
  const makeStore = () =>
    new TabStore({
      native,
      settings,
      defaultLandingPage: HOME,
      landingPage: async () => 'https://landing.test/',
      setAddressText: (t) => address.push(t),
      newId: () => `id${++n}`,
      log: (message) => logged.push(message),
      survivingTabs,
    });
  const store = makeStore();
  return { native, settings, store, address, logged, makeStore, survivingTabs };
}

/** What the native side keeps after the interface's page was loaded afresh: "initial" and t2, t2 active. */
function surviveTwoTabs(native: FakeNative): void {
  native.tabs.add('t2');
  native.surviving = {
    tabs: [
      { tab_id: 'initial', url: 'https://1.test/' },
      { tab_id: 't2', url: 'https://2.test/' },
    ],
    active_tab_id: 't2',
  };
}

const stripOf = (store: TabStore) => store.getState().tabs.map(({ id, url }) => [id, url]);

const ids = (store: TabStore) => store.getState().tabs.map((t) => t.id);

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

describe('sign-in', () => {
  it('opens the landing page in the first tab, active, and brings every saved tab back beside it', async () => {
    const { native, settings, store, address } = setup();
    settings.saveList([tab('a', 'https://1.test/'), tab('b', 'https://2.test/'), tab('c', 'https://3.test/')], 'b');
    await store.start();
    await settle();
    expect(native.tabCalls()).toEqual([
      'tab_switch initial',
      'browser_navigate https://landing.test/',
      'tab_create a',
      'tab_create b',
      'tab_create c',
      'tab_switch initial',
    ]);
    expect(stripOf(store)).toEqual([
      ['initial', 'https://landing.test/'],
      ['a', 'https://1.test/'],
      ['b', 'https://2.test/'],
      ['c', 'https://3.test/'],
    ]);
    expect(store.getState().activeId).toBe('initial');
    expect(address).toEqual(['https://landing.test/']);
  });

  it('takes the saved tab that showed the landing page as the first tab, so launches add no copies of it', async () => {
    const { native, settings, store } = setup();
    settings.saveList([tab('initial', 'https://landing.test/'), tab('b', 'https://2.test/'), tab('c', 'https://landing.test/')], 'b');
    await store.start();
    await settle();
    expect(native.tabCalls().slice(2)).toEqual(['tab_create b', 'tab_create c', 'tab_switch initial']);
    expect(stripOf(store)).toEqual([
      ['initial', 'https://landing.test/'],
      ['b', 'https://2.test/'],
      ['c', 'https://landing.test/'],
    ]);
  });

  it('takes over the native tabs that lived on while the interface page was loaded afresh', async () => {
    const { native, settings, store, address } = setup();
    settings.saveList([tab('old', 'https://old.test/')], 'old');
    surviveTwoTabs(native);
    await store.start();
    await settle();
    // No landing page, no restore: nothing is opened twice and nothing the user had is lost.
    expect(native.tabCalls()).toEqual([]);
    expect(stripOf(store)).toEqual([
      ['initial', 'https://1.test/'],
      ['t2', 'https://2.test/'],
    ]);
    expect(store.getState().activeId).toBe('t2');
    expect(address).toEqual(['https://2.test/']);
    vi.advanceTimersByTime(TAB_SAVE_DELAY);
    await settle();
    expect(JSON.parse(settings.saves[0]?.[1] ?? '').map((t: TabEntry) => t.id)).toEqual(['initial', 't2']);
    expect(settings.saves[1]?.[1]).toBe('t2');
  });

  it('leaves the tabs that lived on to the next strip when the first one ends before it takes them', async () => {
    const { native, store, makeStore } = setup();
    surviveTwoTabs(native);
    native.holdNames.add('take_surviving_tabs');
    void store.start();
    await settle();
    store.dispose();
    native.release('take_surviving_tabs');
    const next = makeStore();
    await next.start();
    await settle();
    expect(native.names().filter((n) => n === 'take_surviving_tabs')).toHaveLength(1);
    expect(stripOf(next)).toEqual([
      ['initial', 'https://1.test/'],
      ['t2', 'https://2.test/'],
    ]);
    // Taken once: a later sign-in in this page starts afresh.
    const later = makeStore();
    await later.start();
    await settle();
    expect(native.tabCalls().at(0)).toBe('tab_switch initial');
  });

  it('closes the tabs that lived on, keeping the first one, when the page starts signed out', async () => {
    const { native, survivingTabs } = setup();
    surviveTwoTabs(native);
    (survivingTabs satisfies SurvivingTabsSource).drop();
    await settle();
    expect(native.tabCalls()).toEqual(['tab_close t2']);
    expect(await survivingTabs.peek()).toBeNull();
  });

  it('with nothing saved keeps the single first tab and makes no tab call beyond the switch', async () => {
    const { native, store } = setup();
    await store.start();
    await settle();
    expect(native.tabCalls()).toEqual(['tab_switch initial', 'browser_navigate https://landing.test/']);
    expect(ids(store)).toEqual(['initial']);
  });

  it('does not create natively a tab closed while the restore runs, and the latest active choice wins', async () => {
    const { native, settings, store } = setup();
    settings.saveList([tab('a', 'u1'), tab('b', 'u2'), tab('c', 'u3'), tab('d', 'u4')], 'd');
    native.holdNames.add('tab_create');
    await store.start();
    await settle();
    expect(native.tabCalls().at(-1)).toBe('tab_create a');
    await store.closeTab('c');
    await store.switchTab('b');
    native.holdNames.clear();
    native.release('tab_create');
    await settle();
    expect(ids(store)).toEqual(['initial', 'a', 'b', 'd']);
    expect(native.tabCalls().slice(2)).toEqual(['tab_create a', 'tab_create b', 'tab_create d', 'tab_switch b']);
    expect([...native.tabs]).toEqual(['initial', 'a', 'b', 'd']);
  });

  it('keeps a tab opened before the saved list arrived, active, after the restored ones', async () => {
    const { native, settings, store } = setup();
    settings.saveList([tab('a', 'u1'), tab('b', 'u2')], 'b');
    native.holdNames.add('browser_navigate');
    const started = store.start();
    await settle();
    await store.newTab('https://early.test/');
    native.holdNames.clear();
    native.release('browser_navigate');
    await started;
    await settle();
    expect(ids(store)).toEqual(['initial', 'a', 'b', 'id1']);
    expect(store.getState().activeId).toBe('id1');
    // Each restored tab is natively active once made; the user's tab wins at the end.
    expect(native.tabCalls().slice(-4)).toEqual(['tab_create id1', 'tab_create a', 'tab_create b', 'tab_switch id1']);
  });

  it('closes a tab whose creation was under way when it was closed', async () => {
    const { native, settings, store } = setup();
    settings.saveList([tab('a', 'u1'), tab('b', 'u2')], 'a');
    native.holdNames.add('tab_create');
    await store.start();
    await settle();
    await store.closeTab('a');
    native.holdNames.clear();
    native.release('tab_create');
    await settle();
    expect(native.tabCalls().slice(2)).toEqual(['tab_create a', 'tab_close a', 'tab_create b', 'tab_switch initial']);
    expect([...native.tabs]).toEqual(['initial', 'b']);
  });

  it('a second sign-in in the same run ignores ids that still exist natively', async () => {
    const { native, settings, store } = setup();
    native.tabs.add('b');
    settings.saveList([tab('a', 'u1'), tab('b', 'u2')], 'b');
    await store.start();
    await settle();
    expect(native.tabCalls().slice(-3)).toEqual(['tab_create a', 'tab_create b', 'tab_switch initial']);
    expect(ids(store)).toEqual(['initial', 'a', 'b']);
  });

  it('makes the first tab again when an earlier sign-in closed it', async () => {
    const { native, store } = setup();
    native.tabs.delete('initial');
    await store.start();
    await settle();
    expect(native.tabCalls().slice(0, 2)).toEqual(['tab_switch initial', 'tab_create initial']);
    expect([...native.tabs]).toEqual(['initial']);
  });
});

describe('landing page', () => {
  it.each([
    { what: 'navigated from the address bar', act: (_: TabStore, navigate: () => void) => navigate() },
    { what: 'opened a tab', act: (store: TabStore) => void store.newTab('https://mine.test/') },
  ])('is not opened when the user $what while it was being read', async ({ act }) => {
    const native = new FakeNative();
    let navigations = 0;
    let answer: (url: string) => void = () => {};
    const store = new TabStore({
      native,
      settings: new FakeSettings(),
      defaultLandingPage: HOME,
      landingPage: () => new Promise<string>((resolve) => (answer = resolve)),
      userNavigations: () => navigations,
      setAddressText: () => {},
      newId: () => 'mine',
      log: () => {},
    });
    const started = store.start();
    await settle();
    act(store, () => (navigations += 1));
    await settle();
    answer('https://landing.test/');
    await started;
    await settle();
    expect(native.tabCalls()).not.toContain('browser_navigate https://landing.test/');
  });
});

describe('saving', () => {
  it('saves once, 800 ms after the last of several changes, list then active id', async () => {
    const { settings, store } = setup();
    await store.start();
    await settle();
    await store.newTab('https://x.test/');
    vi.advanceTimersByTime(TAB_SAVE_DELAY - 1);
    await store.newTab('https://y.test/');
    store.moveTab('id2', 0);
    vi.advanceTimersByTime(TAB_SAVE_DELAY - 1);
    expect(settings.saves).toEqual([]);
    vi.advanceTimersByTime(1);
    await settle();
    expect(settings.saves.map(([k]) => k)).toEqual(['tabs.list', 'tabs.active']);
    expect(JSON.parse(settings.saves[0]?.[1] ?? '').map((t: TabEntry) => t.id)).toEqual(['id2', 'initial', 'id1']);
    expect(settings.saves[1]?.[1]).toBe('id2');
  });

  it('saves a change made while the restore ran once it has run', async () => {
    const { native, settings, store } = setup();
    settings.saveList([tab('a', 'u1')], 'a');
    native.holdNames.add('browser_navigate');
    const started = store.start();
    await settle();
    native.release('browser_navigate');
    await settle();
    await store.newTab('https://during.test/');
    native.holdNames.clear();
    native.release('browser_navigate');
    await started;
    vi.advanceTimersByTime(TAB_SAVE_DELAY);
    await settle();
    expect(settings.saves.map(([k]) => k)).toEqual(['tabs.list', 'tabs.active']);
    expect(settings.saves[1]?.[1]).toBe('id1');
  });

  it('keeps saving past the setting limit: what does not fit is left out, the active tab kept, the user told once', async () => {
    const { settings, store } = setup();
    await store.start();
    await settle();
    const long = (i: number) => `https://long.test/${i}?${'q'.repeat(1000)}`;
    for (let i = 0; i < 100; i++) await store.newTab(long(i));
    await store.switchTab('id3');
    vi.advanceTimersByTime(TAB_SAVE_DELAY);
    await settle();
    const [list, active] = settings.saves.slice(-2);
    expect(list?.[0]).toBe('tabs.list');
    expect(new TextEncoder().encode(list?.[1]).length).toBeLessThanOrEqual(SETTING_MAX_BYTES);
    const saved = (JSON.parse(list?.[1] ?? '[]') as TabEntry[]).map((t) => t.id);
    expect(saved).toContain('id3');
    expect(saved.slice(0, 4)).toEqual(['initial', 'id1', 'id2', 'id3']);
    expect(active).toEqual(['tabs.active', 'id3']);
    const notice = store.getNotice();
    expect(notice).toBe(tabsLeftOutNotice(101 - saved.length));

    // Every later change saves again; the notice is not repeated.
    await store.switchTab('id100');
    vi.advanceTimersByTime(TAB_SAVE_DELAY);
    await settle();
    expect(settings.saves.at(-1)).toEqual(['tabs.active', 'id100']);
    expect(JSON.parse(settings.saves.at(-2)?.[1] ?? '[]').map((t: TabEntry) => t.id)).toContain('id100');
    expect(store.getNotice()).toBe(notice);
  });

  it('logs a failed save and saves again at the next change', async () => {
    const { settings, store, logged } = setup();
    await store.start();
    await settle();
    settings.failSaves = true;
    await store.newTab('https://x.test/');
    vi.advanceTimersByTime(TAB_SAVE_DELAY);
    await settle();
    expect(logged).toEqual(['tab save failed:']);
    settings.failSaves = false;
    await store.switchTab('initial');
    vi.advanceTimersByTime(TAB_SAVE_DELAY);
    await settle();
    expect(settings.saves.map(([k]) => k)).toEqual(['tabs.list', 'tabs.active']);
    expect(JSON.parse(settings.saves[0]?.[1] ?? '').map((t: TabEntry) => t.id)).toEqual(['initial', 'id1']);
  });

  it('never saves during a sign-in whose read of the saved list failed', async () => {
    const { settings, store } = setup();
    settings.failRead = true;
    await store.start();
    await store.newTab();
    await store.switchTab('initial');
    vi.advanceTimersByTime(10 * TAB_SAVE_DELAY);
    await settle();
    expect(settings.saves).toEqual([]);
  });

  it('does not save before the restore has run, and sign-out cancels a pending save', async () => {
    const { native, settings, store } = setup();
    native.holdNames.add('browser_navigate');
    const started = store.start();
    await settle();
    await store.newTab();
    vi.advanceTimersByTime(TAB_SAVE_DELAY);
    expect(settings.saves).toEqual([]);
    native.holdNames.clear();
    native.release('browser_navigate');
    await started;
    await store.switchTab('initial');
    store.dispose();
    vi.advanceTimersByTime(TAB_SAVE_DELAY);
    await settle();
    expect(settings.saves).toEqual([]);
  });
});

describe('tab actions', () => {
  /** The first tab and `count` restored ones, t0 to t(count - 1), with `active` chosen. */
  async function withTabs(count: number, active: string) {
    const s = setup();
    s.settings.saveList(Array.from({ length: count }, (_, i) => tab(`t${i}`, `https://${i}.test/`)), 't0');
    await s.store.start();
    await settle();
    await s.store.switchTab(active);
    s.native.calls.length = 0;
    return s;
  }

  it.each([
    { name: 'active in the middle activates its left neighbour', close: 't2', active: 't2', next: 't1' },
    { name: 'active leftmost activates its right neighbour', close: 'initial', active: 'initial', next: 't0' },
    { name: 'a background tab keeps the active tab', close: 't1', active: 't3', next: 't3' },
  ])('closing: $name', async ({ close, active, next }) => {
    const { store, native } = await withTabs(4, active);
    await store.closeTab(close);
    expect(store.getState().activeId).toBe(next);
    expect(ids(store)).not.toContain(close);
    const switched = next !== active ? [`tab_switch ${next}`] : [];
    expect(native.tabCalls()).toEqual([`tab_close ${close}`, ...switched]);
  });

  it('closing the only tab navigates it to the default page and keeps it', async () => {
    const { store, native, address } = setup();
    await store.closeTab('whatever');
    expect(native.tabCalls()).toEqual([`browser_navigate ${HOME}`]);
    expect(store.getState().tabs).toEqual([{ id: 'initial', url: HOME, title: 'home.test' }]);
    expect(address.at(-1)).toBe(HOME);
  });

  it('a failed tab command leaves the strip unchanged', async () => {
    const { store, native } = await withTabs(2, 't1');
    native.fail = new Set(['tab_create', 'tab_switch', 'tab_close']);
    const before = store.getState();
    await store.newTab();
    await store.switchTab('initial');
    await store.closeTab('t1');
    expect(store.getState()).toBe(before);
  });

  it('follows tab-navigated for tabs of the strip only', async () => {
    const { store, native } = await withTabs(2, 't1');
    native.emitNavigated({ tab_id: 't1', url: 'https://www.next.test/p' });
    native.emitNavigated({ tab_id: 'stranger', url: 'https://x.test/' });
    expect(store.getState().tabs[2]).toEqual({ id: 't1', url: 'https://www.next.test/p', title: 'next.test' });
    expect(ids(store)).toEqual(['initial', 't0', 't1']);
  });

  it('sign-out closes the tabs this sign-in opened, keeping the first tab', async () => {
    const { store, native } = await withTabs(3, 't1');
    await store.newTab();
    native.calls.length = 0;
    store.dispose();
    await settle();
    expect(native.tabCalls()).toEqual(['tab_close t0', 'tab_close t1', 'tab_close t2', 'tab_close id1']);
    expect([...native.tabs]).toEqual(['initial']);
  });
});
