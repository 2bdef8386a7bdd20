// A fake of the desktop shell's page API (window.__VORLANE__), injected before the interface loads.
// It records every command, answers like the native side and lets a test emit native events.

export interface FakeDesktopOptions {
  pendingDeepLink: string | null;
  /** The program version the shell reports. */
  appVersion: string;
}

export function installFakeDesktop(opts: FakeDesktopOptions): void {
  type Handler = (payload: unknown) => void;
  const listeners = new Map<string, Set<Handler>>();
  const calls: Array<[string, unknown]> = [];
  let pending = opts.pendingDeepLink;
  let trayOpen = false;
  let downloadDir: string | null = null;
  // What the next folder picker answers (null: cancelled); a test sets it through __fakeDesktop.
  const picker = { next: null as string | null };
  const room = { url: 'https://landing.example/', roomHash: null, reason: null };
  const emit = (event: string, payload: unknown) => listeners.get(event)?.forEach((h) => h(payload));

  const answers: Record<string, (args: Record<string, unknown>) => unknown> = {
    take_pending_deep_link: () => {
      const link = pending;
      pending = null;
      return link;
    },
    get_current_room: () => room,
    resync_room: () => room,
    browser_current_url: () => room.url,
    toggle_tray: () => {
      trayOpen = !trayOpen;
      setTimeout(() => emit('tray-state', trayOpen));
      return trayOpen;
    },
    'plugin:app|version': () => opts.appVersion,
    get_download_dir: () => downloadDir,
    set_download_dir: (args) => {
      downloadDir = typeof args.path === 'string' ? args.path : null;
      return null;
    },
    'plugin:dialog|open': () => picker.next,
    set_tray_open: (args) => {
      trayOpen = Boolean(args.open);
      setTimeout(() => emit('tray-state', trayOpen));
      return trayOpen;
    },
  };

  const w = window as unknown as Record<string, unknown>;
  // `room` is live: a test may change the address the active tab reports.
  w.__fakeDesktop = { calls, emit, picker, room };
  w.__VORLANE__ = {
    invoke(cmd: string, args?: Record<string, unknown>) {
      calls.push([cmd, args ?? null]);
      const answer = answers[cmd];
      return Promise.resolve(answer ? answer(args ?? {}) : null);
    },
    listen(event: string, handler: Handler) {
      let set = listeners.get(event);
      if (!set) listeners.set(event, (set = new Set()));
      set.add(handler);
      return Promise.resolve(async () => void set.delete(handler));
    },
  };
}
