import type { KeyboardEvent } from 'react';
import { describe, expect, it } from 'vitest';
import { enterToSend } from './enterToSend';

describe('Enter to send', () => {
  it.each([
    ['Enter', false, true],
    ['Enter', true, false],
    ['a', false, false],
  ])('%s with Shift %s sends: %s', (key, shiftKey, sends) => {
    let sent = false;
    let prevented = false;
    const event = { key, shiftKey, preventDefault: () => (prevented = true) } as unknown as KeyboardEvent<HTMLInputElement>;
    enterToSend(() => (sent = true))(event);
    expect([sent, prevented]).toEqual([sends, sends]);
  });
});
