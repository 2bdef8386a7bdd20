// The friends services of the page's single backend client.
import { backendClient } from '../backend/services';
import { channelRegistryFor } from '../realtime/registryFor';
import { createRoomChatApi } from '../chat/api/roomChatApi';
import { createFriendsApi } from './api/friendsApi';
import { createPairActions } from './pair/pairActions';
import { openPairHub, type PairChannelHub, type PairHubHooks } from './pair/pairChannelHub';

export const friendsApi = createFriendsApi(backendClient);
export const pairActions = createPairActions(friendsApi);

/** Opens a hub on the shared channel registry (one owner per channel); it sends through the backend. */
export function openSharedPairHub(myUid: string, friendIds: readonly string[], hooks: PairHubHooks): PairChannelHub {
  return openPairHub(channelRegistryFor(backendClient), friendsApi.sendPairEvent, myUid, friendIds, hooks);
}

/** The engagement log of the room chat's api (the pair-channel handler logs "copresence_start"). */
export const logEngagement = createRoomChatApi(backendClient, channelRegistryFor(backendClient)).logEngagement;
