import type { FriendsApi } from '../api/friendsApi';
import type { PairChannelHub } from './pairChannelHub';
import { pairHubSlot } from './pairHubSlot';

export const INVITE_REFUSED = "They aren't accepting invites right now.";
export const REQUEST_REFUSED = "They aren't accepting join requests right now.";
export const CHANNEL_NOT_READY = 'Friend channel not ready yet — try again in a moment.';

/** What `sendDm` of the direct messages store answers: the stored message. */
export interface StoredDm {
  id: string;
  createdAt: string;
}

export interface PairActions {
  /** null when sent; otherwise the refusal text. */
  inviteFriend(hub: PairChannelHub, myName: string, friendId: string): Promise<string | null>;
  requestToJoin(hub: PairChannelHub, myName: string, friendId: string): Promise<string | null>;
  inviteThroughSlot(friendId: string): Promise<string | null>;
  requestThroughSlot(friendId: string): Promise<string | null>;
  sendInviteAccept(hub: PairChannelHub, myName: string, friendId: string): Promise<void>;
  sendGoto(hub: PairChannelHub, myName: string, friendId: string, url: string): Promise<void>;
  sendDeclined(hub: PairChannelHub, myName: string, friendId: string): Promise<void>;
  /** Stores the message with `sendDm`, then tells the partner live when a hub exists. */
  sendDmWithNotice<T extends StoredDm>(
    partnerId: string,
    text: string,
    sendDm: (partnerId: string, text: string) => Promise<T>,
  ): Promise<T>;
}

export function createPairActions(api: Pick<FriendsApi, 'checkFriendPerm'>): PairActions {
  // The question is asked in the receiver's direction: does the friend allow me this?
  const inviteFriend: PairActions['inviteFriend'] = async (hub, myName, friendId) => {
    if (!(await api.checkFriendPerm(friendId, hub.myUid, 'invites'))) return INVITE_REFUSED;
    await hub.send(friendId, { kind: 'invite', fromId: hub.myUid, fromName: myName });
    return null;
  };
  const requestToJoin: PairActions['requestToJoin'] = async (hub, myName, friendId) => {
    if (!(await api.checkFriendPerm(friendId, hub.myUid, 'joins'))) return REQUEST_REFUSED;
    await hub.send(friendId, { kind: 'request', fromId: hub.myUid, fromName: myName });
    return null;
  };

  return {
    inviteFriend,
    requestToJoin,
    inviteThroughSlot(friendId) {
      const { hub, displayName } = pairHubSlot();
      return hub === null ? Promise.resolve(CHANNEL_NOT_READY) : inviteFriend(hub, displayName, friendId);
    },
    requestThroughSlot(friendId) {
      const { hub, displayName } = pairHubSlot();
      return hub === null ? Promise.resolve(CHANNEL_NOT_READY) : requestToJoin(hub, displayName, friendId);
    },
    sendInviteAccept: (hub, myName, friendId) =>
      hub.send(friendId, { kind: 'invite_accept', fromId: hub.myUid, fromName: myName }),
    sendGoto: (hub, myName, friendId, url) =>
      hub.send(friendId, { kind: 'goto', fromId: hub.myUid, fromName: myName, url }),
    sendDeclined: (hub, myName, friendId) =>
      hub.send(friendId, { kind: 'declined', fromId: hub.myUid, fromName: myName }),
    async sendDmWithNotice(partnerId, text, sendDm) {
      const stored = await sendDm(partnerId, text);
      const { hub, displayName } = pairHubSlot();
      // The notice is not waited for: a partner without a channel yet costs a join.
      if (hub !== null) {
        void hub
          .send(partnerId, {
            kind: 'dm',
            fromId: hub.myUid,
            fromName: displayName,
            dmId: stored.id,
            content: text.trim(),
            at: stored.createdAt,
          })
          .catch(() => undefined);
      }
      return stored;
    },
  };
}
