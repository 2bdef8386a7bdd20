export const TOAST_MS = 3_000;

/** The frame's one toast: a new text replaces the shown one; the same text again changes nothing. */
export function makeToastStore() {
  let text: string | null = null;
  let timer: ReturnType<typeof setTimeout> | null = null;
  const listeners = new Set<() => void>();
  const emit = () => listeners.forEach((l) => l());

  return {
    get: () => text,
    subscribe(listener: () => void) {
      listeners.add(listener);
      return () => void listeners.delete(listener);
    },
    show(next: string) {
      if (next === text) return;
      text = next;
      if (timer) clearTimeout(timer);
      timer = setTimeout(() => {
        text = null;
        timer = null;
        emit();
      }, TOAST_MS);
      emit();
    },
    dispose() {
      if (timer) clearTimeout(timer);
      timer = null;
      text = null;
      listeners.clear();
    },
  };
}

export type ToastStore = ReturnType<typeof makeToastStore>;
