import { describe, expect, it } from 'vitest';
import { makeEscapeStack } from './escapeStack';

function key(name: string, fields: { defaultPrevented?: boolean; isComposing?: boolean } = {}) {
  const event = {
    key: name,
    defaultPrevented: fields.defaultPrevented ?? false,
    isComposing: fields.isComposing ?? false,
    preventDefault() {
      event.defaultPrevented = true;
    },
  };
  return event;
}

describe('Escape', () => {
  it('closes the innermost open piece first, then the one under it', () => {
    const stack = makeEscapeStack();
    const closed: string[] = [];
    const removeDialog = stack.push(() => closed.push('dialog'));
    const removePrompt = stack.push(() => {
      closed.push('prompt');
      removePrompt();
    });
    const first = key('Escape');
    stack.onKey(first);
    expect(closed).toEqual(['prompt']);
    expect(first.defaultPrevented).toBe(true);
    stack.onKey(key('Escape'));
    expect(closed).toEqual(['prompt', 'dialog']);
    removeDialog();
  });

  it('leaves other keys, keys a field already used, compositions and an empty stack alone', () => {
    const stack = makeEscapeStack();
    const empty = key('Escape');
    stack.onKey(empty);
    expect(empty.defaultPrevented).toBe(false);
    const closed: string[] = [];
    stack.push(() => closed.push('menu'));
    for (const event of [key('Enter'), key('Escape', { defaultPrevented: true }), key('Escape', { isComposing: true })]) {
      stack.onKey(event);
    }
    expect(closed).toEqual([]);
  });

  it('a piece that closed on its own is no longer closed by Escape', () => {
    const stack = makeEscapeStack();
    const closed: string[] = [];
    stack.push(() => closed.push('dialog'));
    const removeMenu = stack.push(() => closed.push('menu'));
    removeMenu();
    stack.onKey(key('Escape'));
    expect(closed).toEqual(['dialog']);
  });
});
