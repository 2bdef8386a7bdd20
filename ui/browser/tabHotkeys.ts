// The tab shortcuts, registered with the shell's shortcut service while a user is signed in.
import type { ShellIpc } from './ports';
import { subscribe } from './subscription';

export const TAB_HOTKEYS = [
  'CommandOrControl+T',
  'CommandOrControl+W',
  'CommandOrControl+Tab',
  'CommandOrControl+Shift+Tab',
  'CommandOrControl+1',
  'CommandOrControl+2',
  'CommandOrControl+3',
  'CommandOrControl+4',
  'CommandOrControl+5',
  'CommandOrControl+6',
  'CommandOrControl+7',
  'CommandOrControl+8',
  'CommandOrControl+9',
] as const;

export type TabHotkey = (typeof TAB_HOTKEYS)[number];

/** The event the shell sends when a registered shortcut's key goes down or up. */
export const SHORTCUT_EVENT = 'global-shortcut';

export interface ShortcutMessage {
  readonly shortcut: string;
  readonly id?: number;
  readonly state: 'Pressed' | 'Released';
}

export interface TabHotkeyHandlers {
  onNewTab(): void;
  onCloseTab(): void;
  onNextTab(): void;
  onPrevTab(): void;
  onJumpToIndex(index: number): void;
}

export function runHotkey(shortcut: string, handlers: TabHotkeyHandlers): void {
  switch (shortcut) {
    case 'CommandOrControl+T':
      return handlers.onNewTab();
    case 'CommandOrControl+W':
      return handlers.onCloseTab();
    case 'CommandOrControl+Tab':
      return handlers.onNextTab();
    case 'CommandOrControl+Shift+Tab':
      return handlers.onPrevTab();
  }
  const digit = /^CommandOrControl\+([1-9])$/.exec(shortcut);
  if (digit?.[1]) handlers.onJumpToIndex(Number(digit[1]) - 1);
}

/** The accelerator a key press in the interface's own page stands for, if any. */
export function hotkeyOfKeyEvent(e: {
  key: string;
  code: string;
  ctrlKey: boolean;
  metaKey: boolean;
  shiftKey: boolean;
  altKey: boolean;
}): TabHotkey | null {
  // CommandOrControl is the Ctrl key here.
  if (!e.ctrlKey || e.metaKey || e.altKey) return null;
  if (e.code === 'Tab' || e.key === 'Tab') return e.shiftKey ? 'CommandOrControl+Shift+Tab' : 'CommandOrControl+Tab';
  if (e.shiftKey) return null;
  if (e.code === 'KeyT') return 'CommandOrControl+T';
  if (e.code === 'KeyW') return 'CommandOrControl+W';
  const digit = /^Digit([1-9])$/.exec(e.code);
  return digit?.[1] ? (`CommandOrControl+${digit[1]}` as TabHotkey) : null;
}

async function unregisterAll(ipc: ShellIpc): Promise<void> {
  for (const shortcut of TAB_HOTKEYS) {
    await ipc.invoke('plugin:global-shortcut|unregister', { shortcut }).catch(() => {});
  }
}

// One queue for every registration change, so that the unregistering of one sign-in never overtakes
// the registering of the next (a fast sign-out and sign-in, or a remount).
let queue: Promise<void> = Promise.resolve();
function serial(step: () => Promise<void>): Promise<void> {
  queue = queue.then(step, step);
  return queue;
}

/**
 * Registers the thirteen shortcuts (stale registrations from an earlier sign-in are dropped first) and
 * answers a function that unregisters them all, also when called while registration is under way.
 * Each shortcut acts once per key press: only "Pressed" messages run a handler.
 */
export function registerTabHotkeys(
  ipc: ShellIpc,
  handlers: TabHotkeyHandlers,
  log: (message: string, err: unknown) => void = (m, e) => console.error(m, e),
): () => void {
  let ended = false;
  const registered = new Set<string>();
  const endEvents = subscribe(() =>
    ipc.listen<ShortcutMessage>(SHORTCUT_EVENT, (msg) => {
      if (ended || msg.state !== 'Pressed' || !registered.has(msg.shortcut)) return;
      runHotkey(msg.shortcut, handlers);
    }),
  );
  void serial(async () => {
    await unregisterAll(ipc);
    for (const shortcut of TAB_HOTKEYS) {
      if (ended) return;
      try {
        await ipc.invoke('plugin:global-shortcut|register', { shortcut });
      } catch (err) {
        log('tab hotkey registration failed:', err);
        return;
      }
      registered.add(shortcut);
    }
  });
  return () => {
    if (ended) return;
    ended = true;
    endEvents();
    void serial(() => unregisterAll(ipc));
  };
}
