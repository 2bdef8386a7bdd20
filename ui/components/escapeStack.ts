// Escape closes what was opened last: a prompt over a dialog first, then the dialog; a menu or a
// picker likewise. Every closable piece registers while it is open.
import { useEffect, useRef } from 'react';

interface EscapeKey {
  key: string;
  defaultPrevented: boolean;
  isComposing?: boolean;
  preventDefault(): void;
}

export interface EscapeStack {
  /** Registers a closer as the innermost; answers its removal. */
  push(close: () => void): () => void;
  /** Handles a key press: Escape runs the innermost closer and is then consumed. */
  onKey(event: EscapeKey): void;
}

export function makeEscapeStack(): EscapeStack {
  const open: Array<() => void> = [];
  return {
    push(close) {
      const entry = () => close();
      open.push(entry);
      return () => {
        const at = open.lastIndexOf(entry);
        if (at >= 0) open.splice(at, 1);
      };
    },
    onKey(event) {
      // A key that ends an input method's composition, or that a field already used, is not ours.
      if (event.key !== 'Escape' || event.defaultPrevented || event.isComposing) return;
      const innermost = open.at(-1);
      if (!innermost) return;
      event.preventDefault();
      innermost();
    },
  };
}

const pageStack = makeEscapeStack();
let listening = false;

/** While `active`, Escape anywhere in the page calls `close` unless something opened later is open. */
export function useCloseOnEscape(close: () => void, active = true): void {
  const latest = useRef(close);
  latest.current = close;
  useEffect(() => {
    if (!active) return;
    if (!listening && typeof window !== 'undefined') {
      listening = true;
      window.addEventListener('keydown', (e) => pageStack.onKey(e));
    }
    return pageStack.push(() => latest.current());
  }, [active]);
}
