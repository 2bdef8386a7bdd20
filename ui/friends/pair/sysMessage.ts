export const SYS_EVENT = 'sys';

export type SysKind = 'invite' | 'request' | 'invite_accept' | 'goto' | 'declined' | 'dm';

/** The payload of a pair channel's `sys` broadcast. Unknown kinds travel through as text. */
export interface SysMessage {
  kind: SysKind | (string & {});
  fromId: string;
  fromName: string;
  /** "goto": the address to open. */
  url?: string;
  /** "dm": the stored message's id, text and creation time. */
  dmId?: string;
  content?: string;
  at?: string;
}

const optionalText = (v: unknown): string | undefined =>
  typeof v === 'string' ? v : typeof v === 'number' ? String(v) : undefined;

/**
 * Reads a received payload; null unless it has a non-empty `kind` and `fromId` and the sender is
 * `friendId`, the friend for whom the carrying channel was opened.
 */
export function acceptSysPayload(payload: unknown, friendId: string): SysMessage | null {
  if (typeof payload !== 'object' || payload === null) return null;
  const p = payload as Record<string, unknown>;
  if (typeof p.kind !== 'string' || p.kind === '') return null;
  if (typeof p.fromId !== 'string' || p.fromId === '' || p.fromId !== friendId) return null;
  const message: SysMessage = { kind: p.kind, fromId: p.fromId, fromName: typeof p.fromName === 'string' ? p.fromName : '' };
  const url = optionalText(p.url);
  const dmId = optionalText(p.dmId);
  const content = optionalText(p.content);
  const at = optionalText(p.at);
  if (url !== undefined) message.url = url;
  if (dmId !== undefined) message.dmId = dmId;
  if (content !== undefined) message.content = content;
  if (at !== undefined) message.at = at;
  return message;
}
