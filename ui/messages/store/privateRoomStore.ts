import { afterServerAnswered } from '../../backend/errors';
import {
  acceptPrivatePayload,
  appendCapped,
  checkPrivateText,
  newPrivateId,
  placeCapped,
  type PrivateAuthor,
  type PrivateMessage,
} from '../model/privateMessage';
import { StateStore } from './stateStore';

const errorText = (e: unknown): string => (e instanceof Error ? e.message : String(e));

/**
 * The private room's road: the pair channel of each friend, carrying the room hash in the payload
 * (one channel per friend pair serves every room). Messages go out through the backend, which
 * publishes them to every friend under the author's stored profile.
 */
export interface PrivateRoomLink {
  /** Every `pmsg` of every pair channel, with the friend of the channel that carried it. */
  listen(handler: (channelFriendId: string, payload: unknown) => void): () => void;
  /** Resolves once the backend published the message to the author's friends; rejects, with the text to show, when it did not. */
  send(message: PrivateMessage): Promise<void>;
}

/** A private message with nobody to carry it to. */
export const NO_FRIENDS_TO_SEND_TO = 'Private messages go to your friends only; add a friend first.';

export interface PrivateRoomState {
  messages: readonly PrivateMessage[];
  composeText: string;
  errorText: string | null;
}

export interface PrivateRoomView {
  roomHash: string;
  me: PrivateAuthor;
}

export interface PrivateRoomDeps {
  link: PrivateRoomLink;
  now?: () => number;
  random?: () => number;
}

/** The private room panel: nothing is stored, the list lives until the panel closes or moves. */
export class PrivateRoomStore extends StateStore<PrivateRoomState> {
  private view: PrivateRoomView | null = null;
  private stopListening: (() => void) | null = null;
  private friendNames: ReadonlyMap<string, string> = new Map();
  private nameColor: string | null = null;
  private readonly now: () => number;
  private readonly random: () => number;

  constructor(private readonly deps: PrivateRoomDeps) {
    super({ messages: [], composeText: '', errorText: null });
    this.now = deps.now ?? Date.now;
    this.random = deps.random ?? Math.random;
  }

  /** Shows a room for a user; a different room or user starts with an empty list. */
  show(view: PrivateRoomView): void {
    const same = this.view !== null && this.view.roomHash === view.roomHash && this.view.me.id === view.me.id;
    this.view = view;
    if (same) return;
    this.stop();
    this.set({ messages: [] });
    this.stopListening = this.deps.link.listen((friendId, payload) => this.receive(friendId, payload));
  }

  /** The friends (ids and stored names) are read when each message arrives. */
  setFriends(names: ReadonlyMap<string, string>): void {
    this.friendNames = names;
  }

  setNameColor(color: string | null): void {
    this.nameColor = color;
  }

  setCompose(text: string): void {
    this.set({ composeText: text });
  }

  /**
   * Shows the own copy at once and sends it to the friends through the backend; when it did not go
   * out the copy goes again, the text returns to the input and the failure is shown.
   */
  async send(): Promise<void> {
    const view = this.view;
    if (view === null || this.state.composeText.trim() === '') return;
    this.set({ errorText: null });
    let content: string;
    try {
      content = checkPrivateText(this.state.composeText);
    } catch (e) {
      this.set({ errorText: errorText(e) });
      return;
    }
    if (this.friendNames.size === 0) {
      this.set({ errorText: NO_FRIENDS_TO_SEND_TO });
      return;
    }
    const message: PrivateMessage = {
      id: newPrivateId(this.now(), this.random()),
      roomHash: view.roomHash,
      userId: view.me.id,
      displayName: view.me.displayName,
      avatarUrl: view.me.avatarUrl,
      content,
      createdAt: new Date(this.now()).toISOString(),
      authorNameColor: this.nameColor,
    };
    this.set({ messages: appendCapped(this.state.messages, message), composeText: '' });
    try {
      await this.deps.link.send(message);
    } catch (e) {
      // The panel closed or moved meanwhile: its list is gone already.
      if (this.view?.roomHash !== view.roomHash) return;
      this.set({
        messages: this.state.messages.filter((m) => m.id !== message.id),
        composeText: this.state.composeText === '' ? content : this.state.composeText,
        errorText: errorText(e),
      });
    }
  }

  /** The panel closed: stop receiving; the messages are gone with it. */
  dispose(): void {
    this.stop();
    this.view = null;
  }

  private stop(): void {
    this.stopListening?.();
    this.stopListening = null;
  }

  private receive(channelFriendId: string, payload: unknown): void {
    const view = this.view;
    if (view === null) return;
    const message = acceptPrivatePayload(payload, {
      channelFriendId,
      roomHash: view.roomHash,
      friendNames: this.friendNames,
      receivedAt: new Date(this.now()).toISOString(),
    });
    if (message === null) return;
    this.set({ messages: placeCapped(this.state.messages, message), errorText: afterServerAnswered(this.state.errorText) });
  }
}
