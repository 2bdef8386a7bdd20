// The settings calls of the tab strip: the read must tell a failure apart from "nothing saved".
import type { SettingsAccess } from './ports';
import type { SettingRow, TabSettingKey } from './savedTabs';

interface RpcClient {
  rpc(fn: string): PromiseLike<{ data: unknown; error: { message: string } | null }>;
}

export function makeTabSettings(client: RpcClient, saveUserSetting: (key: TabSettingKey, value: string) => Promise<void>): SettingsAccess {
  return {
    async readRows(): Promise<readonly SettingRow[]> {
      const { data, error } = await client.rpc('my_settings');
      if (error) throw new Error(error.message);
      if (!Array.isArray(data)) throw new Error('my_settings: unexpected answer');
      return data.filter(
        (r): r is SettingRow => typeof r === 'object' && r !== null && typeof r.key === 'string' && typeof r.value === 'string',
      );
    },
    save: (key, value) => saveUserSetting(key, value),
  };
}
