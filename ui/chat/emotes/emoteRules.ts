// Client-side checks of a new personal emote; the backend and the bucket enforce the same.

export const EMOTE_CODE_RULE = /^[A-Za-z0-9_]{2,32}$/;
export const EMOTE_EXTENSIONS: readonly string[] = ['png', 'gif', 'webp', 'jpg', 'jpeg'];
export const EMOTE_MAX_BYTES = 1_048_576;

export const CODE_INVALID = 'Code must be 2-32 letters, digits, or underscores.';
export const IMAGE_BAD_TYPE = 'Image must be png, gif, webp, or jpg.';
export const IMAGE_TOO_BIG = 'Image must be under 1 MB.';

/** The part after the last ".", lower-cased; the whole name when it has no ".". */
export function emoteExtension(fileName: string): string {
  return fileName.slice(fileName.lastIndexOf('.') + 1).toLowerCase();
}

export type EmoteCheck = { ok: true; code: string; ext: string } | { ok: false; error: string };

export function checkNewEmote(code: string, file: { name: string; size: number }): EmoteCheck {
  const trimmed = code.trim();
  if (!EMOTE_CODE_RULE.test(trimmed)) return { ok: false, error: CODE_INVALID };
  const ext = emoteExtension(file.name);
  if (!EMOTE_EXTENSIONS.includes(ext)) return { ok: false, error: IMAGE_BAD_TYPE };
  if (file.size > EMOTE_MAX_BYTES) return { ok: false, error: IMAGE_TOO_BIG };
  return { ok: true, code: trimmed, ext };
}

export function emoteObjectPath(userId: string, code: string, atMs: number, ext: string): string {
  return `subscribers/${userId}/${code}-${atMs}.${ext}`;
}
