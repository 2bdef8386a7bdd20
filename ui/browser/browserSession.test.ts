import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { BrowserSession } from './browserSession';
import { FakeNative, settle } from './testing/fakeNative';

function setup() {
  const native = new FakeNative();
  const session = new BrowserSession({
    native,
    ipc: { invoke: async <T>() => null as T, listen: async () => () => {} },
    settings: { readRows: async () => [], save: async () => {} },
    defaultLandingPage: 'https://home.test/',
    landingPage: async () => 'https://home.test/',
    storage: null,
    keyTarget: null,
  });
  return { native, session };
}

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

describe('a loading tab', () => {
  it('is stopped by the reload button and by Escape while it loads, and reloaded otherwise', async () => {
    const { native, session } = setup();
    session.start();
    await settle();
    native.calls.length = 0;
    native.currentUrl = 'https://shown.test/';

    native.emitLoading({ tab_id: 'initial', loading: true });
    expect(session.activeTabLoading()).toBe(true);
    await session.reloadOrStop();
    session.page.setAddressText('https://never-answers.test/');
    await session.giveUpAddress();
    expect(native.names()).toEqual(['browser_stop', 'browser_stop', 'browser_current_url']);
    expect(session.page.getState().addressText).toBe('https://shown.test/');

    native.emitLoading({ tab_id: 'initial', loading: false });
    native.calls.length = 0;
    await session.reloadOrStop();
    await session.giveUpAddress();
    expect(native.names()).toEqual(['browser_reload', 'browser_current_url']);
    session.dispose();
  });

  it('counts for the tab it belongs to: a background tab loading leaves the active one idle', async () => {
    const { native, session } = setup();
    session.start();
    await settle();
    native.emitLoading({ tab_id: 'other', loading: true });
    expect(session.activeTabLoading()).toBe(false);
    expect([...session.loading.getState()]).toEqual(['other']);
    native.emitLoading({ tab_id: 'other', loading: false });
    expect(session.loading.getState().size).toBe(0);
    session.dispose();
  });
});
