import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { downloadNameFromUrl, fileNameOfPath, folderOfPath } from './downloadNames';
import { DownloadStore } from './downloadStore';
import type { ShellIpc, Unlisten } from './ports';
import { settle } from './testing/fakeNative';

describe('download names', () => {
  it.each([
    ['https://a.test/files/report%20Q1.pdf', 'report Q1.pdf'],
    ['https://a.test/dir/name/', 'name'],
    ['https://a.test/', 'https://a.test/'],
    ['https://a.test/bad%E0%A4', 'https://a.test/bad%E0%A4'],
    ['not a url', 'not a url'],
  ])('from the address %j: %j', (url, name) => {
    expect(downloadNameFromUrl(url)).toBe(name);
  });

  it.each([
    [null, null, null],
    ['', null, null],
    ['/home/u/Downloads/a.zip', 'a.zip', '/home/u/Downloads'],
    ['C:\\a.zip', 'a.zip', 'C:'],
    ['C:\\Users\\u\\a.zip', 'a.zip', 'C:\\Users\\u'],
    ['/a.zip', 'a.zip', null],
    ['a.zip', 'a.zip', null],
    ['//', null, '/'],
  ])('path %j: name %j, folder %j', (path, name, folder) => {
    expect(fileNameOfPath(path)).toBe(name);
    expect(folderOfPath(path)).toBe(folder);
  });
});

class FakeEvents implements Pick<ShellIpc, 'listen'> {
  handlers = new Map<string, (p: unknown) => void>();
  async listen<T>(event: string, handler: (p: T) => void): Promise<Unlisten> {
    this.handlers.set(event, handler as (p: unknown) => void);
    return () => void this.handlers.delete(event);
  }
  emit(event: string, payload: unknown) {
    this.handlers.get(event)?.(payload);
  }
}

describe('DownloadStore', () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  async function setup() {
    const events = new FakeEvents();
    const store = new DownloadStore(events);
    await settle();
    const shown = () => store.getToasts().map((t) => `${t.filename}:${t.phase}`);
    return { events, store, shown };
  }

  it('a finish updates the running notice, which goes 6 s after the end', async () => {
    const { events, store, shown } = await setup();
    events.emit('download-started', { url: 'https://a.test/f/a%20b.zip', filename: null });
    vi.advanceTimersByTime(10_000);
    events.emit('download-finished', { url: 'https://a.test/f/a%20b.zip', path: '/d/a b.zip', success: true });
    expect(store.getToasts()).toHaveLength(1);
    expect(store.getToasts()[0]).toMatchObject({ filename: 'a b.zip', phase: 'done', path: '/d' });
    vi.advanceTimersByTime(5_999);
    expect(shown()).toEqual(['a b.zip:done']);
    vi.advanceTimersByTime(1);
    expect(shown()).toEqual([]);
  });

  it('a finish 58 s after the start keeps the notice only until the 60 s mark', async () => {
    const { events, shown } = await setup();
    events.emit('download-started', { url: 'https://a.test/x', filename: null });
    vi.advanceTimersByTime(58_000);
    events.emit('download-finished', { url: 'https://a.test/x', path: null, success: false });
    vi.advanceTimersByTime(1_999);
    expect(shown()).toEqual(['x:failed']);
    vi.advanceTimersByTime(1);
    expect(shown()).toEqual([]);
  });

  it('a download longer than 60 s loses its notice, and its end shows a new one for 6 s', async () => {
    const { events, store, shown } = await setup();
    events.emit('download-started', { url: 'https://a.test/big.iso', filename: 'big.iso' });
    const firstId = store.getToasts()[0]?.id;
    vi.advanceTimersByTime(60_000);
    expect(shown()).toEqual([]);
    events.emit('download-finished', { url: 'https://a.test/big.iso', path: '/d/big.iso', success: true });
    expect(store.getToasts()[0]?.id).toBeGreaterThan(firstId ?? 0);
    vi.advanceTimersByTime(6_000);
    expect(shown()).toEqual([]);
  });

  it('a file saved under another name adds a notice; the old one stays until its 60 s', async () => {
    const { events, shown } = await setup();
    events.emit('download-started', { url: 'https://a.test/a', filename: 'a.txt' });
    events.emit('download-finished', { url: 'https://a.test/a', path: '/d/a (1).txt', success: true });
    expect(shown()).toEqual(['a.txt:downloading', 'a (1).txt:done']);
    vi.advanceTimersByTime(6_000);
    expect(shown()).toEqual(['a.txt:downloading']);
    vi.advanceTimersByTime(54_000);
    expect(shown()).toEqual([]);
  });

  it('after dispose, events and timers change nothing and the subscriptions end', async () => {
    const { events, store } = await setup();
    events.emit('download-started', { url: 'https://a.test/a', filename: 'a' });
    const listener = vi.fn();
    store.subscribe(listener);
    store.dispose();
    await settle();
    vi.advanceTimersByTime(60_000);
    expect(listener).not.toHaveBeenCalled();
    expect(events.handlers.size).toBe(0);
  });
});
