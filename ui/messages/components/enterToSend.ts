import type { KeyboardEvent } from 'react';

/** Enter without Shift sends instead of its default action. */
export function enterToSend(send: () => void) {
  return (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key !== 'Enter' || event.shiftKey) return;
    event.preventDefault();
    send();
  };
}
