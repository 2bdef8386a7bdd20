export interface ReplyTarget {
  id: string;
  displayName: string;
  content: string;
}

export interface ChatMessage {
  id: string;
  roomHash: string;
  userId: string;
  displayName: string;
  avatarUrl: string | null;
  content: string;
  createdAt: string;
  replyTo: ReplyTarget | null;
  isHidden: boolean;
  hiddenReason: string | null;
  banReason: string | null;
  authorRole: string | null;
  authorVerified: boolean;
  authorNameColor: string | null;
  pending?: boolean;
}

export const MESSAGE_WINDOW = 500;
export const MAX_MESSAGE_LENGTH = 2000;
export const REPLY_SNIPPET_LENGTH = 120;
/** The longest reason the backend keeps, in UTF-16 code units: of a report, of a hide or a ban. */
export const REPORT_REASON_MAX = 1000;
export const MODERATION_REASON_MAX = 500;

/** The reason prompt's limit for one kind of action. */
export function reasonLimit(kind: string): number {
  return kind === 'hide' || kind === 'ban' ? MODERATION_REASON_MAX : REPORT_REASON_MAX;
}

type Fields = Record<string, unknown>;

function isFields(value: unknown): value is Fields {
  return typeof value === 'object' && value !== null;
}

function text(value: unknown, fallback: string): string {
  return value === undefined || value === null ? fallback : String(value);
}

function optionalText(value: unknown): string | null {
  return value === undefined || value === null ? null : String(value);
}

function replyTarget(value: unknown): ReplyTarget | null {
  if (!isFields(value) || value.id === undefined || value.id === null) return null;
  return {
    id: String(value.id),
    displayName: text(value.displayName, 'Unknown'),
    content: text(value.content, '').slice(0, REPLY_SNIPPET_LENGTH),
  };
}

/** A row of `fetch_recent_messages`. Stored rows never carry a reply. */
export function messageFromRow(row: Fields, roomHash: string, receivedAt: number): ChatMessage {
  return {
    id: text(row.id, ''),
    roomHash: text(row.room_hash, roomHash),
    userId: text(row.user_id, ''),
    displayName: text(row.display_name, 'Unknown'),
    avatarUrl: optionalText(row.avatar_url),
    content: text(row.content, ''),
    createdAt: text(row.created_at, new Date(receivedAt).toISOString()),
    replyTo: null,
    isHidden: row.is_hidden === true,
    hiddenReason: optionalText(row.hidden_reason),
    banReason: optionalText(row.ban_reason),
    authorRole: optionalText(row.author_role),
    authorVerified: row.author_verified === true,
    authorNameColor: optionalText(row.author_name_color),
  };
}

/** The payload of a live `msg`; null when it carries no id. Moderation fields arrive only with history. */
export function messageFromBroadcast(payload: unknown, roomHash: string, receivedAt: number): ChatMessage | null {
  if (!isFields(payload) || payload.id === undefined || payload.id === null) return null;
  return {
    id: String(payload.id),
    roomHash: text(payload.roomHash, roomHash),
    userId: text(payload.userId, ''),
    displayName: text(payload.displayName, 'Unknown'),
    avatarUrl: optionalText(payload.avatarUrl),
    content: text(payload.content, ''),
    createdAt: text(payload.createdAt, new Date(receivedAt).toISOString()),
    replyTo: replyTarget(payload.replyTo),
    isHidden: false,
    hiddenReason: null,
    banReason: null,
    authorRole: null,
    authorVerified: payload.authorVerified === true,
    authorNameColor: optionalText(payload.authorNameColor),
  };
}

export function makeReplyTarget(message: ChatMessage): ReplyTarget {
  return { id: message.id, displayName: message.displayName, content: message.content.slice(0, REPLY_SNIPPET_LENGTH) };
}

/** "temp_" + epoch milliseconds + "_" + the base-36 digits of a random fraction. */
export function makeTempId(now: number, random: number): string {
  return `temp_${now}_${random.toString(36).slice(2)}`;
}

export function isTempId(id: string): boolean {
  return id.startsWith('temp_');
}

/** The trimmed text, or the refusal text shown in the error line. */
export function checkMessageText(raw: string): { ok: true; text: string } | { ok: false; error: string } {
  const trimmed = raw.trim();
  if (trimmed === '') return { ok: false, error: 'Empty message.' };
  if (trimmed.length > MAX_MESSAGE_LENGTH) return { ok: false, error: `Message too long (max ${MAX_MESSAGE_LENGTH}).` };
  return { ok: true, text: trimmed };
}

export function keepLastMessages<T>(messages: readonly T[]): readonly T[] {
  return messages.length <= MESSAGE_WINDOW ? messages : messages.slice(messages.length - MESSAGE_WINDOW);
}

const TIME_FORMAT = new Intl.DateTimeFormat(undefined, { hour: '2-digit', minute: '2-digit' });
/** Labels by minute since the epoch: a room's messages share few minutes, and formatting is slow. */
const timeLabels = new Map<number, string>();

export function formatChatTime(iso: string): string {
  const time = Date.parse(iso);
  if (Number.isNaN(time)) return '';
  const minute = Math.floor(time / 60_000);
  let label = timeLabels.get(minute);
  if (label === undefined) {
    if (timeLabels.size >= 1024) timeLabels.clear();
    label = TIME_FORMAT.format(new Date(time));
    timeLabels.set(minute, label);
  }
  return label;
}

/** The author name's colour: the accent for "true", another given colour as it is, else the default. */
export function nameColor(pref: string | null): string | undefined {
  if (pref === 'true') return 'var(--accent)';
  if (pref === null || pref === '' || pref === 'false') return undefined;
  return pref;
}
