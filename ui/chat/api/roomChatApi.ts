import type { SupabaseClient } from '@supabase/supabase-js';
import {
  checkMessageText,
  messageFromBroadcast,
  messageFromRow,
  REPORT_REASON_MAX,
  type ChatMessage,
  type ReplyTarget,
} from '../model/chatMessage';
import { EMPTY_REACTIONS, reactionMapFromRows, type ReactionMap, type ReactionRow } from '../model/reactions';
import type { ChannelLease, ChannelRegistry } from '../../realtime/channelRegistry';
import { checkNewEmote, emoteObjectPath } from '../emotes/emoteRules';
import { MESSAGE_NOT_SENT_OFFLINE, unanswered, userText } from '../../backend/errors';

/** A failed backend write or a refused send, carrying the text the chat shows. */
export class ChatApiError extends Error {
  override readonly name = 'ChatApiError';
}

export interface SentMessage {
  id: string;
  createdAt: string;
  hidden: boolean;
}

export interface BlockedUser {
  userId: string;
  displayName: string;
}

export interface ChatGateRow {
  forceFree: boolean;
  unverifiedPostingEnabled: boolean;
  unverifiedRemaining: number;
}

export interface RoomReact {
  messageId: string;
  emoji: string;
  userId: string;
}

export interface RoomHandlers {
  onMessage(message: ChatMessage): void;
  onHide?(id: string): void;
  onReact?(react: RoomReact): void;
  /** The channel is joined again after a drop: messages sent meanwhile are only in the history. */
  onRejoin?(): void;
}

export interface EngagementEvent {
  kind: string;
  target?: string;
  roomHash?: string;
  session?: string;
  meta?: Record<string, unknown>;
}

/** The room chat's backend calls. Table, procedure and channel names live only in this file. */
export interface RoomChatApi {
  roomChannelName(roomHash: string): string;
  /** The room's recent messages, oldest first; null when they could not be read (try again later). */
  loadRoomHistory(roomHash: string): Promise<ChatMessage[] | null>;
  joinRoomChannel(roomHash: string, handlers: RoomHandlers): Promise<ChannelLease>;
  leaveChannel(channel: ChannelLease): Promise<void>;
  sendRoomMessage(roomHash: string, text: string, replyTo: ReplyTarget | null): Promise<SentMessage>;
  toggleReaction(messageId: string, emoji: string): Promise<boolean>;
  loadReactions(messageIds: readonly string[]): Promise<ReactionMap>;
  loadStaffRole(): Promise<string | null>;
  hideMessage(messageId: string, reason: string | null): Promise<void>;
  unhideMessage(messageId: string): Promise<void>;
  reportMessage(messageId: string, reason: string): Promise<void>;
  reportUser(userId: string, reason: string, messageId: string | null): Promise<void>;
  banUser(userId: string, reason: string | null): Promise<void>;
  blockUser(userId: string): Promise<void>;
  unblockUser(userId: string): Promise<void>;
  listBlockedUsers(): Promise<BlockedUser[]>;
  logEngagement(event: EngagementEvent): void;
  loadChatGate(): Promise<ChatGateRow | null>;
  loadFilterWords(): Promise<string[]>;
  addFilterWord(word: string): Promise<void>;
  removeFilterWord(word: string): Promise<void>;
  loadUsableEmotes(): Promise<Map<string, string>>;
}

export const ROOM_JOIN_TIMEOUT_MS = 3000;

const ROOM_TOPIC_PREFIX = 'vorlane:room:';

function fail(error: { message?: string } | null | undefined): never {
  throw new ChatApiError(userText(error?.message ?? 'Request failed.'));
}

function rows(data: unknown): Record<string, unknown>[] {
  return Array.isArray(data) ? data.filter((r): r is Record<string, unknown> => typeof r === 'object' && r !== null) : [];
}

function firstRow(data: unknown): Record<string, unknown> | null {
  if (Array.isArray(data)) return rows(data)[0] ?? null;
  return typeof data === 'object' && data !== null ? (data as Record<string, unknown>) : null;
}

export function createRoomChatApi(
  client: SupabaseClient,
  registry: ChannelRegistry,
  now: () => number = Date.now,
): RoomChatApi {
  async function signedInUserId(): Promise<string | null> {
    const { data } = await client.auth.getUser();
    return data.user?.id ?? null;
  }

  /** A report's reason, refused with a plain text when the backend would not keep it. */
  function checkReportReason(reason: string): void {
    if (reason.length > REPORT_REASON_MAX) throw new ChatApiError(`Reason is too long (max ${REPORT_REASON_MAX}).`);
  }

  async function requireUserId(): Promise<string> {
    const id = await signedInUserId();
    if (id === null) throw new ChatApiError('Not signed in.');
    return id;
  }

  const api: RoomChatApi = {
    roomChannelName: (roomHash) => ROOM_TOPIC_PREFIX + roomHash,

    async loadRoomHistory(roomHash) {
      const { data, error } = await client.rpc('fetch_recent_messages', { p_room_hash: roomHash });
      if (error) {
        console.error('fetch_recent_messages failed:', error.message);
        return null;
      }
      const receivedAt = now();
      return rows(data).map((row) => messageFromRow(row, roomHash, receivedAt)).reverse();
    },

    joinRoomChannel(roomHash, handlers) {
      return registry.join(
        api.roomChannelName(roomHash),
        (event, payload) => {
          const fields = typeof payload === 'object' && payload !== null ? (payload as Record<string, unknown>) : null;
          if (event === 'msg') {
            const message = messageFromBroadcast(payload, roomHash, now());
            if (message !== null) handlers.onMessage(message);
          } else if (event === 'hide') {
            if (fields?.id !== undefined && fields.id !== null && handlers.onHide) handlers.onHide(String(fields.id));
          } else if (event === 'react') {
            if (fields === null || fields.messageId == null || fields.emoji == null || !handlers.onReact) return;
            handlers.onReact({
              messageId: String(fields.messageId),
              emoji: String(fields.emoji),
              userId: fields.userId == null ? '' : String(fields.userId),
            });
          }
        },
        ROOM_JOIN_TIMEOUT_MS,
        handlers.onRejoin ? { onRejoin: handlers.onRejoin } : {},
      );
    },

    leaveChannel: (channel) => channel.leave().catch(() => undefined),

    // The backend broadcasts the stored row (with the live quote of `p_reply_to`) to the room itself;
    // clients never send on room topics.
    async sendRoomMessage(roomHash, text, replyTo) {
      const checked = checkMessageText(text);
      if (!checked.ok) throw new ChatApiError(checked.error);
      const outcome = await client
        .rpc('send_message', { p_room_hash: roomHash, p_content: checked.text, p_reply_to: replyTo?.id ?? null })
        .single();
      const { data, error } = outcome;
      if (unanswered(outcome)) throw new ChatApiError(MESSAGE_NOT_SENT_OFFLINE);
      if (error) fail(error);
      const row = firstRow(data);
      if (row === null || row.id == null) throw new ChatApiError('Message was not stored.');
      return { id: String(row.id), createdAt: String(row.created_at), hidden: row.hidden === true };
    },

    async toggleReaction(messageId, emoji) {
      const { data, error } = await client.rpc('toggle_reaction', { p_message_id: messageId, p_emoji: emoji });
      if (error) fail(error);
      return data === true;
    },

    async loadReactions(messageIds) {
      if (messageIds.length === 0) return EMPTY_REACTIONS;
      const { data, error } = await client.rpc('reactions_for_messages', { p_message_ids: [...messageIds] });
      if (error || !Array.isArray(data)) return EMPTY_REACTIONS;
      return reactionMapFromRows(rows(data) as unknown as ReactionRow[]);
    },

    async loadStaffRole() {
      const { data, error } = await client.rpc('staff_role');
      if (error) {
        console.error('staff_role failed:', error.message);
        return null;
      }
      return data === null || data === undefined ? null : String(data);
    },

    async hideMessage(messageId, reason) {
      const { error } = await client.rpc('admin_hide_message', { p_message_id: messageId, p_reason: reason });
      if (error) fail(error);
    },

    async unhideMessage(messageId) {
      const { error } = await client.rpc('admin_unhide_message', { p_message_id: messageId });
      if (error) fail(error);
    },

    async reportMessage(messageId, reason) {
      checkReportReason(reason);
      const reporterId = await requireUserId();
      const { error } = await client.from('reports').insert({
        reporter_id: reporterId,
        target_type: 'message',
        target_message_id: messageId,
        reason,
      });
      if (error) fail(error);
    },

    async reportUser(userId, reason, messageId) {
      checkReportReason(reason);
      const reporterId = await requireUserId();
      const { error } = await client.from('reports').insert({
        reporter_id: reporterId,
        target_type: 'user',
        target_user_id: userId,
        target_message_id: messageId,
        reason,
      });
      if (error) fail(error);
    },

    async banUser(userId, reason) {
      const { error } = await client.rpc('admin_set_ban', {
        p_user_id: userId,
        p_banned: true,
        p_until: null,
        p_reason: reason,
      });
      if (error) fail(error);
    },

    async blockUser(userId) {
      const blockerId = await requireUserId();
      const { error } = await client.from('user_blocks').insert({ blocker_id: blockerId, blocked_id: userId });
      if (error) fail(error);
    },

    async unblockUser(userId) {
      const blockerId = await requireUserId();
      const { error } = await client.from('user_blocks').delete().eq('blocker_id', blockerId).eq('blocked_id', userId);
      if (error) fail(error);
    },

    async listBlockedUsers() {
      const me = await signedInUserId();
      if (me === null) return [];
      const blocks = await client.from('user_blocks').select('blocked_id').eq('blocker_id', me);
      if (blocks.error) fail(blocks.error);
      const ids = rows(blocks.data).map((row) => String(row.blocked_id));
      if (ids.length === 0) return [];
      const names = await client.from('profiles').select('id, display_name').in('id', ids);
      if (names.error) fail(names.error);
      return rows(names.data).map((row) => ({ userId: String(row.id), displayName: String(row.display_name ?? '') }));
    },

    logEngagement(event) {
      try {
        void Promise.resolve(
          client.rpc('log_engagement', {
            p_kind: event.kind,
            p_target: event.target ?? null,
            p_room_hash: event.roomHash ?? null,
            p_session: event.session ?? null,
            p_meta: event.meta ?? {},
          }),
        ).catch(() => undefined);
      } catch {
        // Never waits and never fails.
      }
    },

    async loadChatGate() {
      const { data, error } = await client.rpc('chat_gate_state');
      if (error) return null;
      const row = firstRow(data);
      if (row === null) return null;
      const remaining = Number(row.unverified_remaining ?? 0);
      return {
        forceFree: Boolean(row.force_free),
        unverifiedPostingEnabled: Boolean(row.unverified_posting_enabled),
        unverifiedRemaining: Number.isFinite(remaining) ? remaining : 0,
      };
    },

    async loadFilterWords() {
      try {
        const { data, error } = await client.rpc('my_filter_words');
        if (error || !Array.isArray(data)) return [];
        return data.map((word) => String(word));
      } catch {
        return [];
      }
    },

    async addFilterWord(word) {
      const { error } = await client.rpc('add_filter_word', { p_word: word });
      if (error) fail(error);
    },

    async removeFilterWord(word) {
      const { error } = await client.rpc('remove_filter_word', { p_word: word });
      if (error) fail(error);
    },

    async loadUsableEmotes() {
      const emotes = new Map<string, string>();
      try {
        const { data, error } = await client.rpc('usable_emotes');
        if (error) return emotes;
        for (const row of rows(data)) {
          if (row.code != null && row.image_url != null) emotes.set(String(row.code), String(row.image_url));
        }
      } catch {
        emotes.clear();
      }
      return emotes;
    },
  };
  return api;
}

export interface EmoteSlots {
  total: number;
  used: number;
  remaining: number;
}

export interface MyEmote {
  id: string;
  code: string;
  imageUrl: string;
}

/** The signed-in user's own image emotes: slots, list, create (upload + registration), delete. */
export interface PersonalEmotes {
  loadEmoteSlots(): Promise<EmoteSlots>;
  listMyEmotes(): Promise<MyEmote[]>;
  createMyEmote(code: string, file: File): Promise<void>;
  deleteMyEmote(id: string): Promise<void>;
}

const EMOTES_BUCKET = 'emotes';
const NO_SLOTS: EmoteSlots = { total: 0, used: 0, remaining: 0 };

function count(value: unknown): number {
  const n = Number(value ?? 0);
  return Number.isFinite(n) ? n : 0;
}

export function createPersonalEmotes(client: SupabaseClient, now: () => number = Date.now): PersonalEmotes {
  return {
    async loadEmoteSlots() {
      try {
        const { data, error } = await client.rpc('my_emote_slots');
        const row = error ? null : firstRow(data);
        if (row === null) return { ...NO_SLOTS };
        return { total: count(row.total), used: count(row.used), remaining: count(row.remaining) };
      } catch {
        return { ...NO_SLOTS };
      }
    },

    async listMyEmotes() {
      try {
        const { data, error } = await client.rpc('list_my_emotes');
        if (error) return [];
        return rows(data).map((row) => ({ id: String(row.id), code: String(row.code ?? ''), imageUrl: String(row.image_url ?? '') }));
      } catch {
        return [];
      }
    },

    async createMyEmote(code, file) {
      const checked = checkNewEmote(code, file);
      if (!checked.ok) throw new ChatApiError(checked.error);
      const { data: session } = await client.auth.getSession();
      const userId = session.session?.user.id;
      if (!userId) throw new ChatApiError('Not signed in.');
      const path = emoteObjectPath(userId, checked.code, now(), checked.ext);
      const bucket = client.storage.from(EMOTES_BUCKET);
      const uploaded = await bucket.upload(path, file, { upsert: false, contentType: file.type });
      if (uploaded.error) fail(uploaded.error);
      const imageUrl = bucket.getPublicUrl(path).data.publicUrl;
      const { error } = await client.rpc('create_my_emote', { p_code: checked.code, p_image_url: imageUrl });
      if (error) {
        // No image is left behind for a refused code.
        await bucket.remove([path]).catch(() => undefined);
        fail(error);
      }
    },

    async deleteMyEmote(id) {
      const { error } = await client.rpc('delete_my_emote', { p_id: id });
      if (error) fail(error);
    },
  };
}
