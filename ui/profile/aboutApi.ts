// The About panel's and the update check's reads: the program's version from the shell and the
// operator-kept rows of app_settings.
import type { BackendClient } from '../backend/client';
import type { NativeBridge } from '../bridge/nativeBridge';
import { NO_LINKS, type AppLinks } from './appLinks';

const LINK_KEYS: Readonly<Record<keyof AppLinks, string>> = {
  about: 'url_about',
  terms: 'url_terms',
  privacy: 'url_privacy',
  licenses: 'url_licenses',
  contact: 'url_contact',
};

const UPDATE_KEYS = ['latest_version', 'download_url', 'update_notes'] as const;

export type UpdateSettings = Readonly<Record<(typeof UPDATE_KEYS)[number], string>>;

/** A missing row or a null value counts as empty text. */
function settingValues(data: unknown): Map<string, string> {
  const values = new Map<string, string>();
  if (!Array.isArray(data)) return values;
  for (const row of data as Array<{ key?: unknown; value?: unknown }>) {
    if (row && typeof row.key === 'string') values.set(row.key, row.value == null ? '' : String(row.value));
  }
  return values;
}

export function makeAboutApi(client: BackendClient, shell: () => NativeBridge) {
  async function readSettings(keys: readonly string[]): Promise<Map<string, string> | null> {
    try {
      const { data, error } = await client.from('app_settings').select('key, value').in('key', [...keys]);
      if (error || !data) return null;
      return settingValues(data);
    } catch {
      return null;
    }
  }

  return {
    /** The program's version as the shell reports it; empty when the call fails. */
    async appVersion(): Promise<string> {
      try {
        const v = await shell().invoke<unknown>('plugin:app|version');
        return typeof v === 'string' ? v : '';
      } catch {
        return '';
      }
    },

    async loadAppLinks(): Promise<AppLinks> {
      const values = await readSettings(Object.values(LINK_KEYS));
      if (!values) return { ...NO_LINKS };
      const links = { ...NO_LINKS };
      for (const name of Object.keys(LINK_KEYS) as Array<keyof AppLinks>) links[name] = values.get(LINK_KEYS[name]) ?? '';
      return links;
    },

    /** The update rows, or null on an error answer or no data. */
    async loadUpdateSettings(): Promise<UpdateSettings | null> {
      const values = await readSettings(UPDATE_KEYS);
      if (!values) return null;
      return {
        latest_version: values.get('latest_version') ?? '',
        download_url: values.get('download_url') ?? '',
        update_notes: values.get('update_notes') ?? '',
      };
    },
  };
}

export type AboutApi = ReturnType<typeof makeAboutApi>;
