import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ADDRESS_POLL_INTERVAL, ADDRESS_REFRESH_DELAY, PageStore } from './pageStore';
import { FakeNative, settle } from './testing/fakeNative';

function setup() {
  const native = new FakeNative();
  const store = new PageStore({ native, storage: null, log: () => {} });
  return { native, store };
}

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});


describe('PageStore', () => {
  it('takes the room and address from get_current_room, then follows room-changed unless the field has the focus', async () => {
    const { native, store } = setup();
    await store.start();
    await settle();
    expect(store.getState()).toMatchObject({ addressText: 'https://a.test/', room: native.room });
    store.setAddressFocused(true);
    store.setAddressText('typing');
    const other = { url: 'about:blank', roomHash: null, reason: 'unsupported-scheme' as const };
    native.emitRoom(other);
    expect(store.getState()).toMatchObject({ addressText: 'typing', room: other });
    store.setAddressFocused(false);
    native.emitRoom(native.room);
    expect(store.getState().addressText).toBe('https://a.test/');
  });

  it('leaves the text being typed alone when the first room answer comes late', async () => {
    const { native, store } = setup();
    const started = store.start();
    store.setAddressFocused(true);
    store.setAddressText('typing');
    await started;
    await settle();
    expect(store.getState()).toMatchObject({ addressText: 'typing', room: native.room });
  });

  it('polls the address and asks for the room again only when it changed', async () => {
    const { native, store } = setup();
    await store.start();
    native.calls.length = 0;
    for (const url of ['', 'https://a.test/', 'https://a.test/', 'https://a.test/#x']) {
      native.currentUrl = url;
      vi.advanceTimersByTime(ADDRESS_POLL_INTERVAL);
      await settle();
    }
    expect(native.names()).toEqual([
      'browser_current_url',
      'browser_current_url',
      'resync_room',
      'browser_current_url',
      'browser_current_url',
      'resync_room',
    ]);
    store.dispose();
    vi.advanceTimersByTime(10 * ADDRESS_POLL_INTERVAL);
    expect(native.names()).toHaveLength(6);
  });

  it.each([
    ['   ', []],
    ['  example.com  ', ['https://example.com']],
    ['two words', ['https://duckduckgo.com/?q=two%20words']],
  ])('Enter on %j navigates to %j and leaves the text as typed', async (text, urls) => {
    const { native, store } = setup();
    store.setSearchEngine('duckduckgo');
    store.setAddressText(text);
    await store.navigateFromAddress();
    expect(native.calls.filter((c) => c[0] === 'browser_navigate').map((c) => c[1])).toEqual(urls);
    expect(store.getState().addressText).toBe(text);
  });

  it('refreshes the address 150 ms after a successful Back, and not after a failed one', async () => {
    const { native, store } = setup();
    native.currentUrl = 'https://prev.test/';
    await store.back();
    vi.advanceTimersByTime(ADDRESS_REFRESH_DELAY - 1);
    await settle();
    expect(store.getState().addressText).not.toBe('https://prev.test/');
    vi.advanceTimersByTime(1);
    await settle();
    expect(store.getState().addressText).toBe('https://prev.test/');
    native.fail.add('browser_forward');
    native.calls.length = 0;
    await store.forward();
    vi.advanceTimersByTime(ADDRESS_REFRESH_DELAY);
    await settle();
    expect(native.names()).toEqual(['browser_forward']);
  });

  it('puts the address of the page back when what was typed turned into a download, unless the field is being edited', async () => {
    const { native, store } = setup();
    await store.start();
    await settle();
    native.currentUrl = 'https://a.test/page';
    store.setAddressText('https://files.test/report.zip');
    await store.navigateFromAddress();
    native.emitDownloadStarted({ url: 'https://files.test/report.zip', filename: 'report.zip' });
    await settle();
    expect(store.getState().addressText).toBe('https://a.test/page');

    store.setAddressFocused(true);
    store.setAddressText('typing');
    native.emitDownloadStarted({ url: 'https://files.test/other.bin', filename: null });
    await settle();
    expect(store.getState().addressText).toBe('typing');
  });
});
