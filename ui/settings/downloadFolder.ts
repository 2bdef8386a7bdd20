// The download folder is kept by the desktop side (it belongs to this computer, not the account).
import type { NativeBridge } from '../bridge/nativeBridge';

export interface DownloadFolder {
  /** The chosen folder, or null for the system's Downloads folder. */
  get(): Promise<string | null>;
  set(path: string | null): Promise<void>;
  /** The folder picker's choice, or null when it was cancelled. */
  pick(): Promise<string | null>;
}

const PICKER_TITLE = 'Choose download folder';

const textOrNull = (v: unknown): string | null => (typeof v === 'string' ? v : null);

export function makeDownloadFolder(shell: () => NativeBridge): DownloadFolder {
  return {
    get: async () => textOrNull(await shell().invoke<unknown>('get_download_dir')),
    set: async (path) => {
      await shell().invoke('set_download_dir', { path });
    },
    pick: async () =>
      textOrNull(
        await shell().invoke<unknown>('plugin:dialog|open', { directory: true, multiple: false, title: PICKER_TITLE }),
      ),
  };
}
