/** What went wrong with the sign-in kept on disk. */
export type StorageTrouble = 'not-saved' | 'damaged';

type Listener = () => void;

/** The storage the backend client keeps its session in, and what it found wrong. */
export interface SessionStorage {
  storage: { getItem(key: string): string | null; setItem(key: string, value: string): void; removeItem(key: string): void };
  /** The sign-in of this run could not be written (a full disk, the storage quota); true until a write succeeds. */
  notSaved(): boolean;
  /** Whether the stored sign-in was unreadable; answered once. */
  takeDamaged(): boolean;
  subscribe(listener: Listener): () => void;
}

/** The client library keeps the session under a key ending so. */
const SESSION_KEY = /-auth-token$/;

function readable(value: string): boolean {
  try {
    const session = JSON.parse(value) as Record<string, unknown> | null;
    return typeof session?.access_token === 'string' && typeof session.refresh_token === 'string';
  } catch {
    return false;
  }
}

/**
 * Local storage for the backend client's session that says when it fails instead of failing
 * silently: a write the disk refuses keeps the session in memory for this run (the user stays
 * signed in and is told it will not survive a restart), and a stored session that cannot be read
 * is dropped and remembered, so the sign-in screen can say why nobody is signed in.
 */
export function sessionStorageOver(disk: Storage): SessionStorage {
  const unsaved = new Map<string, string>();
  const listeners = new Set<Listener>();
  let damaged = false;
  const changed = () => {
    for (const l of [...listeners]) l();
  };
  const forget = (key: string) => {
    const had = unsaved.delete(key);
    if (had) changed();
  };
  return {
    storage: {
      getItem(key) {
        const held = unsaved.get(key);
        if (held !== undefined) return held;
        let value: string | null = null;
        try {
          value = disk.getItem(key);
        } catch {
          return null;
        }
        if (value === null || !SESSION_KEY.test(key) || readable(value)) return value;
        damaged = true;
        try {
          disk.removeItem(key);
        } catch {
          // It stays unreadable; it is read as no session either way.
        }
        return null;
      },
      setItem(key, value) {
        try {
          disk.setItem(key, value);
          forget(key);
        } catch {
          unsaved.set(key, value);
          changed();
        }
      },
      removeItem(key) {
        forget(key);
        try {
          disk.removeItem(key);
        } catch {
          // Nothing was kept there that could be read back.
        }
      },
    },
    notSaved: () => [...unsaved.keys()].some((k) => SESSION_KEY.test(k)),
    takeDamaged() {
      const was = damaged;
      damaged = false;
      return was;
    },
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}
