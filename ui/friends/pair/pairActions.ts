import type { FriendsApi } from '../api/friendsApi';
import { PairHubClosedError, type PairChannelHub } from './pairChannelHub';
import { settledPairHubSlot } from './pairHubSlot';
import type { SysMessage } from './sysMessage';

export const INVITE_REFUSED = "They aren't accepting invites right now.";
export const REQUEST_REFUSED = "They aren't accepting join requests right now.";
export const CHANNEL_NOT_READY = 'Friend channel not ready yet — try again in a moment.';

/** A pair-channel send that did not go out; its text is shown as a failure. */
export class PairSendError extends Error {
  override readonly name = 'PairSendError';
}

/**
 * Sends with `hub`, or, when that hub was closed meanwhile (replaced while the send waited), with
 * the hub that replaced it. Resolves only once a send went out; never reports one that did not.
 */
export async function sendOnLiveHub(hub: PairChannelHub, send: (hub: PairChannelHub) => Promise<void>): Promise<void> {
  try {
    await send(hub);
  } catch (error) {
    if (!(error instanceof PairHubClosedError)) throw error;
    const next = (await settledPairHubSlot()).hub;
    if (next === null || next === hub) throw new PairSendError(CHANNEL_NOT_READY);
    await send(next);
  }
}

export const deliver = (hub: PairChannelHub, friendId: string, message: SysMessage): Promise<void> =>
  sendOnLiveHub(hub, (live) => live.send(friendId, message));

/** What `sendDm` of the direct messages store answers: the stored message. */
export interface StoredDm {
  id: string;
  createdAt: string;
}

export interface PairActions {
  /** null when sent; otherwise the refusal text. A send that did not go out rejects. */
  inviteFriend(hub: PairChannelHub, myName: string, friendId: string): Promise<string | null>;
  requestToJoin(hub: PairChannelHub, myName: string, friendId: string): Promise<string | null>;
  /** The same on the current hub; without one they reject with `CHANNEL_NOT_READY`. */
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
    await deliver(hub, friendId, { kind: 'invite', fromId: hub.myUid, fromName: myName });
    return null;
  };
  const requestToJoin: PairActions['requestToJoin'] = async (hub, myName, friendId) => {
    if (!(await api.checkFriendPerm(friendId, hub.myUid, 'joins'))) return REQUEST_REFUSED;
    await deliver(hub, friendId, { kind: 'request', fromId: hub.myUid, fromName: myName });
    return null;
  };

  return {
    inviteFriend,
    requestToJoin,
    async inviteThroughSlot(friendId) {
      const { hub, displayName } = await settledPairHubSlot();
      if (hub === null) throw new PairSendError(CHANNEL_NOT_READY);
      return inviteFriend(hub, displayName, friendId);
    },
    async requestThroughSlot(friendId) {
      const { hub, displayName } = await settledPairHubSlot();
      if (hub === null) throw new PairSendError(CHANNEL_NOT_READY);
      return requestToJoin(hub, displayName, friendId);
    },
    sendInviteAccept: (hub, myName, friendId) =>
      deliver(hub, friendId, { kind: 'invite_accept', fromId: hub.myUid, fromName: myName }),
    sendGoto: (hub, myName, friendId, url) => deliver(hub, friendId, { kind: 'goto', fromId: hub.myUid, fromName: myName, url }),
    sendDeclined: (hub, myName, friendId) =>
      deliver(hub, friendId, { kind: 'declined', fromId: hub.myUid, fromName: myName }),
    async sendDmWithNotice(partnerId, text, sendDm) {
      const stored = await sendDm(partnerId, text);
      // The notice is not waited for: a partner without a channel yet costs a join, and a hub
      // being replaced a moment. The stored message stands whatever becomes of it.
      void settledPairHubSlot()
        .then(({ hub, displayName }) => {
          if (hub === null) return;
          return deliver(hub, partnerId, {
            kind: 'dm',
            fromId: hub.myUid,
            fromName: displayName,
            dmId: stored.id,
            content: text.trim(),
            at: stored.createdAt,
          });
        })
        .catch(() => undefined);
      return stored;
    },
  };
}
