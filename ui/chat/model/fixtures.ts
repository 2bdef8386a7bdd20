import type { ChatMessage } from './chatMessage';

export const ROOM = 'a'.repeat(64);

export function message(id: string, fields: Partial<ChatMessage> = {}): ChatMessage {
  return {
    id,
    roomHash: ROOM,
    userId: 'u-other',
    displayName: 'Other',
    avatarUrl: null,
    content: `text of ${id}`,
    createdAt: '2026-12-15T10:00:00.000Z',
    replyTo: null,
    isHidden: false,
    hiddenReason: null,
    banReason: null,
    authorRole: null,
    authorVerified: false,
    authorNameColor: null,
    ...fields,
  };
}
