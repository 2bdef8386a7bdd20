import { optionalText, textOf, textOr, type Row } from './rowFields';

export interface DirectMessage {
  id: string;
  senderId: string;
  recipientId: string;
  content: string;
  createdAt: string;
}

/** One conversation of the thread list. */
export interface DmThread {
  otherId: string;
  displayName: string;
  avatarUrl: string | null;
  lastContent: string;
  lastAt: string;
}

/** The last live "dm" notice, as the friends session keeps it. */
export interface LiveDmNotice {
  fromId: string;
  content: string;
  at: string;
  id: string;
}

export const TEMP_DM_PREFIX = 'tmp_';

/** The id a message carries while it is being sent. */
export const tempDmId = (nowMs: number): string => `${TEMP_DM_PREFIX}${nowMs}`;

export const isTempDm = (message: DirectMessage): boolean => message.id.startsWith(TEMP_DM_PREFIX);

export function dmFromRow(row: Row): DirectMessage {
  return {
    id: textOf(row.id),
    senderId: textOf(row.sender_id),
    recipientId: textOf(row.recipient_id),
    content: textOf(row.content),
    createdAt: textOf(row.created_at),
  };
}

export function threadFromRow(row: Row): DmThread {
  return {
    otherId: textOf(row.other_id),
    displayName: textOr(row.display_name, 'Unknown'),
    avatarUrl: optionalText(row.avatar_url),
    lastContent: textOf(row.last_content),
    lastAt: textOf(row.last_at),
  };
}

/** The longest text the compose input takes (UTF-16 code units). */
export const DM_TEXT_MAX = 2000;
