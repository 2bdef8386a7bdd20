import type { ChatGateRow, RoomChatApi, RoomHandlers, SentMessage } from '../api/roomChatApi';
import type { ChatMessage } from '../model/chatMessage';
import { EMPTY_REACTIONS, type ReactionMap } from '../model/reactions';
import type { ChannelLease } from '../../realtime/channelRegistry';

interface Deferred<T> {
  promise: Promise<T>;
  resolve(value: T): void;
  reject(error: unknown): void;
}

export function deferred<T>(): Deferred<T> {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

/** A RoomChatApi whose history, joins and sends answer when the test says; every call is logged. */
export class FakeRoomChatApi implements RoomChatApi {
  readonly log: string[] = [];
  readonly histories = new Map<string, Deferred<ChatMessage[] | null>>();
  readonly handlers = new Map<string, RoomHandlers>();
  readonly sends: Array<Deferred<SentMessage>> = [];
  staffRole: string | null = null;
  reactions: ReactionMap = EMPTY_REACTIONS;

  roomChannelName = (hash: string) => `vorlane:room:${hash}`;

  loadRoomHistory(hash: string) {
    this.log.push(`history ${hash}`);
    const d = deferred<ChatMessage[] | null>();
    this.histories.set(hash, d);
    return d.promise;
  }

  async joinRoomChannel(hash: string, handlers: RoomHandlers): Promise<ChannelLease> {
    this.log.push(`join ${hash}`);
    this.handlers.set(hash, handlers);
    return {
      topic: hash,
      leave: async () => {
        this.log.push(`leave ${hash}`);
      },
    };
  }

  leaveChannel = (lease: ChannelLease) => lease.leave();

  sendRoomMessage(hash: string, text: string) {
    this.log.push(`send ${hash} ${text}`);
    const d = deferred<SentMessage>();
    this.sends.push(d);
    return d.promise;
  }

  toggleReaction = async (id: string, emoji: string) => {
    this.log.push(`toggle ${id} ${emoji}`);
    return true;
  };
  loadReactions = async (ids: readonly string[]) => {
    this.log.push(`reactions ${ids.join(',')}`);
    return this.reactions;
  };
  loadStaffRole = async () => this.staffRole;
  hideMessage = async (id: string, reason: string | null) => void this.log.push(`hide ${id} ${reason}`);
  unhideMessage = async (id: string) => {
    if (this.unhideFails !== null) throw new Error(this.unhideFails);
    this.log.push(`unhide ${id}`);
  };
  reportMessage = async (id: string, reason: string) => void this.log.push(`report-message ${id} ${reason}`);
  reportUser = async (id: string, reason: string, messageId: string | null) =>
    void this.log.push(`report-user ${id} ${reason} ${messageId}`);
  banUser = async (id: string, reason: string | null) => void this.log.push(`ban ${id} ${reason}`);
  blockUser = async (id: string) => void this.log.push(`block ${id}`);
  unblockUser = async () => undefined;
  listBlockedUsers = async () => [];
  logEngagement = () => undefined;
  /** What `chat_gate_state` answers next (null: the read fails). */
  gate: ChatGateRow | null = null;
  filterWords: string[] = [];
  usableEmotes = new Map<string, string>();
  unhideFails: string | null = null;
  gateReads = 0;
  loadChatGate = async () => {
    this.gateReads++;
    return this.gate;
  };
  loadFilterWords = async () => [...this.filterWords];
  addFilterWord = async () => undefined;
  removeFilterWord = async () => undefined;
  loadUsableEmotes = async () => new Map(this.usableEmotes);
}
