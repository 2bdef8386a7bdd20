import type { BackendClient } from '../backend/client';
import { defaultLandingPage } from '../backend/config';
import { failWith } from '../backend/errors';

export { defaultLandingPage };

export interface UserSettings {
  landingPage: string;
  openTrayOnLaunch: boolean;
  trendingOpensNewTab: boolean;
}

export type SettingKey = 'landing_page' | 'open_tray_on_launch' | 'trending_opens_new_tab' | 'tabs.list' | 'tabs.active';

export const userSettingDefaults: Readonly<UserSettings> = Object.freeze({
  landingPage: defaultLandingPage,
  openTrayOnLaunch: false,
  trendingOpensNewTab: true,
});

interface SettingRow {
  key: string;
  value: string | null;
}

/** Reads stored rows; a missing or unreadable key keeps its default. */
export function settingsFromRows(rows: readonly SettingRow[], landingDefault: string = defaultLandingPage): UserSettings {
  const values = new Map(rows.map((r) => [r.key, r.value ?? '']));
  const landing = (values.get('landing_page') ?? '').trim();
  return {
    landingPage: landing === '' ? landingDefault : landing,
    openTrayOnLaunch: values.get('open_tray_on_launch') === 'true',
    trendingOpensNewTab: values.get('trending_opens_new_tab') !== 'false',
  };
}

export function makeUserSettingsApi(client: BackendClient) {
  return {
    /** Never fails: any failure gives the defaults. */
    async loadUserSettings(): Promise<UserSettings> {
      try {
        const { data, error } = await client.rpc('my_settings');
        if (error || !Array.isArray(data) || data.length === 0) return { ...userSettingDefaults };
        return settingsFromRows(data as SettingRow[]);
      } catch {
        return { ...userSettingDefaults };
      }
    },

    async saveUserSetting(key: SettingKey, value: string): Promise<void> {
      const { error } = await client.rpc('set_my_setting', { p_key: key, p_value: value });
      if (error) failWith(error);
    },
  };
}
