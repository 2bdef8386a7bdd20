import { describe, expect, it, vi } from 'vitest';
import type { ShellIpc, Unlisten } from './ports';
import { neighbourId, tabHotkeyHandlers } from './tabHotkeyActions';
import { hotkeyOfKeyEvent, registerTabHotkeys, SHORTCUT_EVENT, TAB_HOTKEYS, type ShortcutMessage } from './tabHotkeys';
import { settle } from './testing/fakeNative';

class FakeIpc implements ShellIpc {
  calls: string[] = [];
  active = new Set<string>();
  failOn: string | null = null;
  handlers = new Map<string, (p: unknown) => void>();
  async invoke<T>(cmd: string, args?: Record<string, unknown>): Promise<T> {
    const shortcut = String(args?.shortcut);
    this.calls.push(`${cmd.split('|')[1]} ${shortcut}`);
    if (cmd.endsWith('|register') && shortcut === this.failOn) throw new Error('taken');
    if (cmd.endsWith('|register')) this.active.add(shortcut);
    else this.active.delete(shortcut);
    return null as T;
  }
  async listen<T>(event: string, handler: (p: T) => void): Promise<Unlisten> {
    this.handlers.set(event, handler as (p: unknown) => void);
    return () => void this.handlers.delete(event);
  }
  fire(msg: ShortcutMessage) {
    this.handlers.get(SHORTCUT_EVENT)?.(msg);
  }
}

const noop = { onNewTab() {}, onCloseTab() {}, onNextTab() {}, onPrevTab() {}, onJumpToIndex() {} };

describe('registerTabHotkeys', () => {
  it('drops stale registrations, registers all thirteen in order and acts once per key press', async () => {
    const ipc = new FakeIpc();
    const onNewTab = vi.fn();
    const onJumpToIndex = vi.fn();
    const end = registerTabHotkeys(ipc, { ...noop, onNewTab, onJumpToIndex });
    await settle();
    expect(ipc.calls).toEqual([...TAB_HOTKEYS.map((s) => `unregister ${s}`), ...TAB_HOTKEYS.map((s) => `register ${s}`)]);
    ipc.fire({ shortcut: 'CommandOrControl+T', id: 1, state: 'Pressed' });
    ipc.fire({ shortcut: 'CommandOrControl+T', id: 1, state: 'Released' });
    ipc.fire({ shortcut: 'CommandOrControl+9', id: 2, state: 'Pressed' });
    expect(onNewTab).toHaveBeenCalledTimes(1);
    expect(onJumpToIndex).toHaveBeenCalledWith(8);
    ipc.calls = [];
    end();
    await settle();
    expect(ipc.calls).toEqual(TAB_HOTKEYS.map((s) => `unregister ${s}`));
    ipc.fire({ shortcut: 'CommandOrControl+T', id: 3, state: 'Pressed' });
    expect(onNewTab).toHaveBeenCalledTimes(1);
  });

  it('stops at the first failure and leaves the rest unregistered', async () => {
    const ipc = new FakeIpc();
    ipc.failOn = 'CommandOrControl+Shift+Tab';
    const log = vi.fn();
    const onPrevTab = vi.fn();
    registerTabHotkeys(ipc, { ...noop, onPrevTab }, log);
    await settle();
    expect(ipc.calls.filter((c) => c.startsWith('register'))).toEqual(TAB_HOTKEYS.slice(0, 4).map((s) => `register ${s}`));
    expect(log).toHaveBeenCalledWith('tab hotkey registration failed:', expect.any(Error));
    ipc.fire({ shortcut: 'CommandOrControl+Shift+Tab', state: 'Pressed' });
    expect(onPrevTab).not.toHaveBeenCalled();
  });

  it('unregisters everything when signed out while registration is under way', async () => {
    const ipc = new FakeIpc();
    const end = registerTabHotkeys(ipc, noop);
    end();
    await settle();
    const registered = ipc.calls.filter((c) => c.startsWith('register'));
    expect(registered.length).toBeLessThan(TAB_HOTKEYS.length);
    expect(ipc.calls.slice(-TAB_HOTKEYS.length)).toEqual(TAB_HOTKEYS.map((s) => `unregister ${s}`));
  });

  it('a sign-out followed at once by a sign-in leaves all thirteen registered', async () => {
    const ipc = new FakeIpc();
    const end = registerTabHotkeys(ipc, noop);
    await Promise.resolve();
    end();
    registerTabHotkeys(ipc, noop);
    await settle();
    expect([...ipc.active].sort()).toEqual([...TAB_HOTKEYS].sort());
  });
});

describe('hotkeyOfKeyEvent', () => {
  const key = (code: string, mods: Partial<Record<'ctrlKey' | 'shiftKey' | 'altKey' | 'metaKey', boolean>> = {}) => ({
    key: code === 'Tab' ? 'Tab' : code.slice(-1).toLowerCase(),
    code,
    ctrlKey: true,
    metaKey: false,
    shiftKey: false,
    altKey: false,
    ...mods,
  });
  it.each([
    [key('KeyT'), 'CommandOrControl+T'],
    [key('KeyW'), 'CommandOrControl+W'],
    [key('Tab'), 'CommandOrControl+Tab'],
    [key('Tab', { shiftKey: true }), 'CommandOrControl+Shift+Tab'],
    [key('Digit1'), 'CommandOrControl+1'],
    [key('Digit9'), 'CommandOrControl+9'],
    [key('Digit0'), null],
    [key('KeyT', { ctrlKey: false }), null],
    [key('KeyT', { altKey: true }), null],
    [key('KeyT', { ctrlKey: false, metaKey: true }), null],
    [key('KeyT', { shiftKey: true }), null],
  ])('%j → %s', (event, expected) => {
    expect(hotkeyOfKeyEvent(event)).toBe(expected);
  });
});

describe('tab shortcut actions', () => {
  const state = (n: number, active: number) => ({
    tabs: Array.from({ length: n }, (_, i) => ({ id: `t${i}`, url: '', title: '' })),
    activeId: `t${active}`,
  });
  it.each([
    [1, 0, 1, null],
    [3, 2, 1, 't0'],
    [3, 0, -1, 't2'],
    [3, 1, 1, 't2'],
  ] as const)('%i tabs, active %i, step %i → %s', (n, active, step, expected) => {
    expect(neighbourId(state(n, active), step)).toBe(expected);
  });

  it('jumps only to an existing position and closes the latest active tab', () => {
    let current = state(3, 1);
    const switchTab = vi.fn(async () => {});
    const closeTab = vi.fn(async () => {});
    const h = tabHotkeyHandlers({ getState: () => current, newTab: async () => {}, switchTab, closeTab });
    h.onJumpToIndex(8);
    h.onJumpToIndex(2);
    current = state(3, 0);
    h.onCloseTab();
    expect(switchTab.mock.calls).toEqual([['t2']]);
    expect(closeTab.mock.calls).toEqual([['t0']]);
  });
});
