// The settings dialog and the trending modal wired to the program: backend, desktop side, storage.
import { backendClient } from '../backend/services';
import { nativeBridge } from '../bridge/nativeBridge';
import { createPersonalEmotes, createRoomChatApi, type PersonalEmotes, type RoomChatApi } from '../chat';
import { channelRegistryFor } from '../realtime/registryFor';
import { makeDownloadFolder, type DownloadFolder } from './downloadFolder';
import { makeTrendingApi, type TrendingApi } from './trendingApi';
import { makeUserSettingsApi } from './userSettingsApi';

type UserSettingsApi = ReturnType<typeof makeUserSettingsApi>;

/** The signed-in user's settings on the page's backend client. */
export const userSettingsApi: UserSettingsApi = makeUserSettingsApi(backendClient);

export interface SettingsServices {
  settings: UserSettingsApi;
  filterWords: Pick<RoomChatApi, 'loadFilterWords' | 'addFilterWord' | 'removeFilterWord'>;
  emotes: PersonalEmotes;
  downloads: DownloadFolder;
}

let services: SettingsServices | null = null;

export function settingsServices(): SettingsServices {
  services ??= {
    settings: userSettingsApi,
    filterWords: createRoomChatApi(backendClient, channelRegistryFor(backendClient)),
    emotes: createPersonalEmotes(backendClient),
    downloads: makeDownloadFolder(nativeBridge),
  };
  return services;
}

let trending: TrendingApi | null = null;

export function trendingServices(): TrendingApi {
  trending ??= makeTrendingApi(backendClient);
  return trending;
}
