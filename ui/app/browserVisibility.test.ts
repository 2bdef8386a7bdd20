import { describe, expect, it } from 'vitest';
import { makeVisibilitySender, wantedVisibility } from './browserVisibility';

describe('wantedVisibility', () => {
  it.each([
    [null, false, null],
    [null, true, null],
    [false, false, false],
    [true, false, true],
    [true, true, false],
  ] as const)('screen %s, dialog %s', (browserScreen, dialogOpen, want) => {
    expect(wantedVisibility({ browserScreen, dialogOpen })).toBe(want);
  });
});

describe('makeVisibilitySender', () => {
  it('sends one call at a time, only on change, ending with the latest value', async () => {
    const sent: boolean[] = [];
    const pending: Array<() => void> = [];
    const sender = makeVisibilitySender((v) => {
      sent.push(v);
      return new Promise<void>((resolve) => pending.push(resolve));
    });
    void sender.update({}); // still loading: nothing
    expect(sent).toEqual([]);
    void sender.update({ browserScreen: true });
    void sender.update({ dialogOpen: true });
    void sender.update({ dialogOpen: false });
    void sender.update({ dialogOpen: true });
    expect(sent).toEqual([true]); // the rest waits for the answer
    pending.shift()?.();
    await new Promise((r) => setTimeout(r, 0));
    expect(sent).toEqual([true, false]);
    pending.shift()?.();
    await new Promise((r) => setTimeout(r, 0));
    expect(sent).toEqual([true, false]);
  });

  it('keeps going after a refused call', async () => {
    const sent: boolean[] = [];
    const sender = makeVisibilitySender((v) => {
      sent.push(v);
      return Promise.reject('main window not found');
    });
    await sender.update({ browserScreen: false });
    await sender.update({ browserScreen: true });
    expect(sent).toEqual([false, true]);
  });
});
