import type { SupabaseClient } from '@supabase/supabase-js';
import { dmFromRow, threadFromRow, type DirectMessage, type DmThread } from '../model/directMessage';
import { groupFromRow, type MagnetGroup } from '../model/magnetGroup';
import { rowsOf, textOf } from '../model/rowFields';
import { MESSAGE_NOT_SENT_OFFLINE, unanswered, userText } from '../../backend/errors';

/** A refused call, carrying the backend's message. */
export class MessagesApiError extends Error {
  override readonly name = 'MessagesApiError';
}

export const DM_THREAD_LIMIT = 200;

export interface StoredDm {
  id: string;
  createdAt: string;
}

/** Direct messages. `sendDm` throws; the reads answer an empty list on error. */
export interface DmApi {
  sendDm(recipientId: string, content: string): Promise<StoredDm>;
  /** Oldest first, the newest `DM_THREAD_LIMIT` of the pair. */
  /** The conversation, oldest first; null when it could not be read. */
  fetchDmThread(otherId: string): Promise<DirectMessage[] | null>;
  listDmThreads(): Promise<DmThread[]>;
}

/** The private room: the backend publishes one `pmsg` to each friend; throws its refusal, or a plain text without an answer. */
export interface PrivateRoomApi {
  sendPrivateMessage(roomHash: string, id: string, content: string): Promise<void>;
}

/** Magnet groups; every call throws the backend's message. */
export interface MagnetApi {
  listMagnetGroups(): Promise<MagnetGroup[]>;
  createMagnetGroup(name: string): Promise<string>;
  deleteMagnetGroup(groupId: string): Promise<void>;
  addMagnetMember(groupId: string, memberId: string): Promise<void>;
  removeMagnetMember(groupId: string, memberId: string): Promise<void>;
}

type Outcome = { data?: unknown; error: { message?: string } | null };

function check(outcome: Outcome): unknown {
  if (outcome.error) throw new MessagesApiError(userText(outcome.error.message || 'Request failed.'));
  return outcome.data;
}

// Table and procedure names of direct messages, the private room and magnet groups live only in this file.
export function createMessagesApi(client: SupabaseClient): DmApi & PrivateRoomApi & MagnetApi {
  const rpc = async (name: string, args?: Record<string, unknown>): Promise<unknown> => check(await client.rpc(name, args));
  // A send without an answer says so plainly, not with the engine's fetch error.
  const send = async (name: string, args: Record<string, unknown>): Promise<unknown> => {
    const outcome = await client.rpc(name, args);
    if (unanswered(outcome)) throw new MessagesApiError(MESSAGE_NOT_SENT_OFFLINE);
    return check(outcome);
  };
  // A read that failed answers null: the caller tells "nothing there" from "could not be read".
  const quietRows = async (name: string, args?: Record<string, unknown>) => {
    try {
      const { data, error } = await client.rpc(name, args);
      return error ? null : rowsOf(data);
    } catch {
      return null;
    }
  };

  return {
    async sendDm(recipientId, content) {
      const rows = rowsOf(await send('send_dm', { p_recipient: recipientId, p_content: content }));
      const row = rows[0];
      if (rows.length !== 1 || row === undefined) throw new MessagesApiError('Message could not be sent.');
      return { id: textOf(row.id), createdAt: textOf(row.created_at) };
    },
    async fetchDmThread(otherId) {
      const rows = await quietRows('fetch_dm_thread', { p_other: otherId, p_limit: DM_THREAD_LIMIT });
      return rows && rows.map(dmFromRow).reverse();
    },
    async listDmThreads() {
      return ((await quietRows('list_dm_threads')) ?? []).map(threadFromRow);
    },
    async sendPrivateMessage(roomHash, id, content) {
      await send('send_private_message', { p_room_hash: roomHash, p_id: id, p_content: content });
    },
    async listMagnetGroups() {
      return rowsOf(await rpc('magnet_groups_list')).map(groupFromRow);
    },
    async createMagnetGroup(name) {
      return textOf(await rpc('magnet_group_create', { p_name: name }));
    },
    async deleteMagnetGroup(groupId) {
      await rpc('magnet_group_delete', { p_group: groupId });
    },
    async addMagnetMember(groupId, memberId) {
      await rpc('magnet_group_add_member', { p_group: groupId, p_member: memberId });
    },
    async removeMagnetMember(groupId, memberId) {
      await rpc('magnet_group_remove_member', { p_group: groupId, p_member: memberId });
    },
  };
}
