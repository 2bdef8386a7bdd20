// Whether the backend names a newer version than this program's.
import type { AboutApi } from './aboutApi';
import { isNewerVersion, parseVersion } from './version';

export interface UpdateInfo {
  current: string;
  latest: string;
  downloadUrl: string;
  notes: string;
}

/** An UpdateInfo when a newer version exists, else null; never fails. */
export async function checkForUpdate(api: Pick<AboutApi, 'appVersion' | 'loadUpdateSettings'>): Promise<UpdateInfo | null> {
  try {
    const current = await api.appVersion();
    if (current === '') return null;
    const rows = await api.loadUpdateSettings();
    if (!rows) return null;
    const latest = rows.latest_version;
    if (latest === '' || !isNewerVersion(parseVersion(latest), parseVersion(current))) return null;
    return { current, latest, downloadUrl: rows.download_url, notes: rows.update_notes };
  } catch {
    return null;
  }
}

/** The banner's text: the stored version exactly as it stands, then the notes or ".". */
export function updateBannerText(info: UpdateInfo): string {
  return `A new version (${info.latest}) is available${info.notes !== '' ? ` — ${info.notes}` : '.'}`;
}
