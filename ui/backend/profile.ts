export interface Profile {
  id: string;
  displayName: string;
  accountName: string;
  bio: string | null;
  avatarUrl: string | null;
  profileNameChangedAt: string | null;
  nameColorPref: string | null;
}

export const PROFILE_COLUMNS = 'id, display_name, account_name, bio, avatar_url, profile_name_changed_at, name_color_pref';

const text = (v: unknown): string => (v === null || v === undefined ? '' : String(v));
const textOrNull = (v: unknown): string | null => (v === null || v === undefined ? null : String(v));

export function profileFromRow(row: Record<string, unknown>): Profile {
  return {
    id: text(row.id),
    displayName: text(row.display_name),
    accountName: text(row.account_name),
    bio: textOrNull(row.bio),
    avatarUrl: textOrNull(row.avatar_url),
    profileNameChangedAt: textOrNull(row.profile_name_changed_at),
    nameColorPref: textOrNull(row.name_color_pref),
  };
}
