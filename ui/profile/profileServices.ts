// The profile dialog wired to the program: account services, the chat's block list, the About reads.
import { accountApi, backendClient } from '../backend/services';
import { desktopBridge } from '../bridge/desktopBridge';
import { nativeBridge } from '../bridge/nativeBridge';
import { createRoomChatApi, type RoomChatApi } from '../chat';
import { channelRegistryFor } from '../realtime/registryFor';
import { makeAboutApi, type AboutApi } from './aboutApi';

export interface ProfileServices {
  account: typeof accountApi;
  blocks: Pick<RoomChatApi, 'listBlockedUsers' | 'unblockUser'>;
  about: AboutApi;
  /** The signed-in user's login e-mail; empty when it cannot be read. */
  loginEmail(): Promise<string>;
  /** Opens an address in the active tab; a failure is not reported. */
  openInActiveTab(url: string): void;
}

let services: ProfileServices | null = null;

export function profileServices(): ProfileServices {
  services ??= {
    account: accountApi,
    blocks: createRoomChatApi(backendClient, channelRegistryFor(backendClient)),
    about: makeAboutApi(backendClient, nativeBridge),
    async loginEmail() {
      try {
        const { data, error } = await backendClient.auth.getUser();
        return error ? '' : (data.user?.email ?? '');
      } catch {
        return '';
      }
    },
    openInActiveTab(url) {
      desktopBridge.browserNavigate(url).catch(() => undefined);
    },
  };
  return services;
}
