// The messages services of the page's single backend client and the friends' pair channels.
import { backendClient } from '../backend/services';
import { onPairBroadcast, pairActions, pairHubSlot, sendOnCurrentHub } from '../friends';
import { createMessagesApi } from './api/messagesApi';
import { PMSG_EVENT } from './model/privateMessage';
import type { PrivateRoomLink } from './store/privateRoomStore';

export const messagesApi = createMessagesApi(backendClient);

export const sendDmWithNotice = pairActions.sendDmWithNotice;

/** The private room over the current pair-channel hub: no channel of its own. */
export const pairPrivateLink: PrivateRoomLink = {
  listen: (handler) => onPairBroadcast(PMSG_EVENT, handler),
  send: (friendId, payload) => sendOnCurrentHub((hub) => hub.sendEvent(friendId, PMSG_EVENT, payload)),
};

/** Invitations of a pull go through the current hub; read it at the moment of the pull. */
export const currentPairHub = () => pairHubSlot().hub;
export const inviteFriend = pairActions.inviteFriend;
