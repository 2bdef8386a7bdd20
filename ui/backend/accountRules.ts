// Client-side pre-checks of the account; the backend enforces the same rules.
import { nameTextError } from '../text/nameText';

export const NAME_MIN = 2;
export const NAME_MAX = 32;
export const PASSWORD_MIN = 8;
export const DEFAULT_COOLDOWN_DAYS = 30;
export const DAY_MS = 86_400_000;
export const AVATAR_MAX_BYTES = 2_097_152;

export const PASSWORD_TOO_SHORT = 'Password must be at least 8 characters.';
export const ACCOUNT_NAME_TAKEN = 'That account name is taken.';
export const PROFILE_NAME_TAKEN = 'That profile name is taken.';
export const NOT_LOGGED_IN = 'Not logged in.';
export const AVATAR_BAD_TYPE = 'Please choose a PNG, JPG, or WebP image.';
export const AVATAR_TOO_BIG = 'Image must be 2 MB or smaller.';

export function nameLengthError(name: string): string | null {
  const n = name.trim().length;
  if (n < NAME_MIN) return 'Must be at least 2 characters.';
  if (n > NAME_MAX) return 'Must be at most 32 characters.';
  return null;
}

/** The whole name rule as the backend applies it: the length, then the characters. */
export function nameRuleError(name: string): string | null {
  return nameLengthError(name) ?? nameTextError(name.trim());
}

export function passwordTooShort(password: string): boolean {
  return password.length < PASSWORD_MIN;
}

/** The stored cooldown value, or 30 when it is missing or not a finite number. */
export function parseCooldownDays(value: unknown): number {
  if (value === null || value === undefined) return DEFAULT_COOLDOWN_DAYS;
  const text = String(value).trim();
  const n = text === '' ? NaN : Number(text);
  return Number.isFinite(n) ? n : DEFAULT_COOLDOWN_DAYS;
}

export function nameChangeDaysLeft(lastChange: string | null, cooldownDays: number, nowMs: number = Date.now()): number {
  if (!lastChange) return 0;
  const at = Date.parse(lastChange);
  if (!Number.isFinite(at)) return 0;
  const remaining = at + cooldownDays * DAY_MS - nowMs;
  return remaining <= 0 ? 0 : Math.ceil(remaining / DAY_MS);
}

const AVATAR_EXTENSIONS: Record<string, string> = { 'image/png': 'png', 'image/jpeg': 'jpg', 'image/webp': 'webp' };

/** The stored file's extension, or the error text for a file the bucket refuses. */
export function avatarCheck(type: string, size: number): { ext: string } | { error: string } {
  const ext = AVATAR_EXTENSIONS[type];
  if (!ext) return { error: AVATAR_BAD_TYPE };
  if (size > AVATAR_MAX_BYTES) return { error: AVATAR_TOO_BIG };
  return { ext };
}
