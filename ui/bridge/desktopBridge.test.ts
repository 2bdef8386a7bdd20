import { describe, expect, it } from 'vitest';
import { makeDesktopBridge, type DesktopBridge } from './desktopBridge';
import type { NativeBridge } from './nativeBridge';

function fakeNative(answer: (cmd: string) => Promise<unknown> = () => Promise.resolve(null)) {
  const calls: Array<{ cmd: string; args: Record<string, unknown> | undefined }> = [];
  const handlers = new Map<string, (payload: unknown) => void>();
  const unlistened: string[] = [];
  const native: NativeBridge = {
    invoke: <T>(cmd: string, args?: Record<string, unknown>) => {
      calls.push({ cmd, args });
      return answer(cmd) as Promise<T>;
    },
    listen: <T>(event: string, handler: (payload: T) => void) => {
      handlers.set(event, handler as (payload: unknown) => void);
      return Promise.resolve(async () => void unlistened.push(event));
    },
  };
  return { native, calls, handlers, unlistened };
}

const rule = { kind: 'blacklist', matchType: 'prefix', pattern: 'utm_', scope: 'query', domain: null };

const cases: Array<[string, (b: DesktopBridge) => Promise<unknown>, string, Record<string, unknown> | undefined]> = [
  ['get_current_room', (b) => b.getCurrentRoom(), 'get_current_room', undefined],
  ['resync_room', (b) => b.resyncRoom(), 'resync_room', undefined],
  ['toggle_tray', (b) => b.toggleTray(), 'toggle_tray', undefined],
  ['set_tray_open', (b) => b.setTrayOpen(false), 'set_tray_open', { open: false }],
  ['set_notice_band', (b) => b.setNoticeBand(72), 'set_notice_band', { height: 72 }],
  ['browser_navigate', (b) => b.browserNavigate('https://a.example/'), 'browser_navigate', { url: 'https://a.example/' }],
  ['browser_reload', (b) => b.browserReload(), 'browser_reload', undefined],
  ['browser_back', (b) => b.browserBack(), 'browser_back', undefined],
  ['browser_forward', (b) => b.browserForward(), 'browser_forward', undefined],
  ['browser_stop', (b) => b.browserStop(), 'browser_stop', undefined],
  ['browser_current_url', (b) => b.browserCurrentUrl(), 'browser_current_url', undefined],
  [
    'set_url_rules renames matchType and keeps a null domain',
    (b) => b.setUrlRules([rule, { ...rule, domain: 'shop.example', matchType: 'exact' }]),
    'set_url_rules',
    {
      rules: [
        { kind: 'blacklist', match_type: 'prefix', pattern: 'utm_', scope: 'query', domain: null },
        { kind: 'blacklist', match_type: 'exact', pattern: 'utm_', scope: 'query', domain: 'shop.example' },
      ],
    },
  ],
  ['set_browser_visible', (b) => b.setBrowserVisible(true), 'set_browser_visible', { visible: true }],
  ['tab_create', (b) => b.tabCreate('t1', 'https://a.example/'), 'tab_create', { tabId: 't1', url: 'https://a.example/' }],
  ['tab_close', (b) => b.tabClose('t1'), 'tab_close', { tabId: 't1' }],
  ['tab_switch', (b) => b.tabSwitch('t1'), 'tab_switch', { tabId: 't1' }],
  ['minimize', (b) => b.minimizeWindow(), 'plugin:window|minimize', { label: 'main' }],
  ['toggle maximize', (b) => b.toggleMaximizeWindow(), 'plugin:window|toggle_maximize', { label: 'main' }],
  ['close', (b) => b.closeWindow(), 'plugin:window|close', { label: 'main' }],
  ['start dragging', (b) => b.startDragging(), 'plugin:window|start_dragging', { label: 'main' }],
];

describe('DesktopBridge', () => {
  it.each(cases)('%s sends the command with its exact arguments', async (_name, act, cmd, args) => {
    const fake = fakeNative();
    await act(makeDesktopBridge(() => fake.native));
    expect(fake.calls).toEqual([{ cmd, args }]);
  });

  it('passes the native result and the native error text through unchanged', async () => {
    const room = { url: 'https://a.example/', roomHash: 'ab'.repeat(32), reason: null };
    const fake = fakeNative((cmd) => (cmd === 'get_current_room' ? Promise.resolve(room) : Promise.reject('no active tab')));
    const bridge = makeDesktopBridge(() => fake.native);
    await expect(bridge.getCurrentRoom()).resolves.toEqual(room);
    await expect(bridge.browserReload()).rejects.toBe('no active tab');
  });

  it('delivers event payloads to the subscriber and ends the subscription', async () => {
    const fake = fakeNative();
    const bridge = makeDesktopBridge(() => fake.native);
    const got: unknown[] = [];
    const stopRoom = await bridge.onRoomChanged((info) => got.push(info));
    await bridge.onTrayState((open) => got.push(open));
    await bridge.onTabNavigated((nav) => got.push(nav.tab_id));
    await bridge.onTabLoading((load) => got.push(load));
    await bridge.onDownloadStarted((download) => got.push(download.url));
    fake.handlers.get('room-changed')?.({ url: 'about:blank', roomHash: null, reason: 'not-a-web-page' });
    fake.handlers.get('tray-state')?.(true);
    fake.handlers.get('tab-navigated')?.({ tab_id: 'initial', url: 'https://a.example/' });
    fake.handlers.get('tab-loading')?.({ tab_id: 'initial', loading: true });
    fake.handlers.get('download-started')?.({ url: 'https://a.example/f.zip', filename: null });
    expect(got).toEqual([
      { url: 'about:blank', roomHash: null, reason: 'not-a-web-page' },
      true,
      'initial',
      { tab_id: 'initial', loading: true },
      'https://a.example/f.zip',
    ]);
    await stopRoom();
    expect(fake.unlistened).toEqual(['room-changed']);
  });
});
