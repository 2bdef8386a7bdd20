/** Presence values, in the order the status picker shows them. */
export const PRESENCE_VALUES = ['online', 'away', 'dnd', 'offline'] as const;
export type Presence = (typeof PRESENCE_VALUES)[number];

export type FriendRel = 'incoming' | 'outgoing' | 'friend';

/** One friendship as `list_friends` gives it. Overrides: null inherits the general setting. */
export interface Friend {
  friendshipId: string;
  otherId: string;
  displayName: string;
  rel: FriendRel;
  status: Presence;
  myAllowJoins: boolean | null;
  myAllowInvites: boolean | null;
}

export interface OwnPresence {
  status: Presence;
  showStatus: boolean;
}

export interface JoinPerms {
  allowJoins: boolean;
  allowInvites: boolean;
}

export type PermKind = 'joins' | 'invites';

const present = (v: unknown): boolean => v !== null && v !== undefined;

export function presenceOf(value: unknown): Presence {
  return PRESENCE_VALUES.find((p) => p === value) ?? 'offline';
}

function relOf(value: unknown): FriendRel {
  return value === 'incoming' || value === 'outgoing' ? value : 'friend';
}

const overrideOf = (value: unknown): boolean | null => (typeof value === 'boolean' ? value : null);

export function friendFromRow(row: Record<string, unknown>): Friend {
  return {
    friendshipId: present(row.friendship_id) ? String(row.friendship_id) : '',
    otherId: present(row.other_id) ? String(row.other_id) : '',
    displayName: present(row.display_name) ? String(row.display_name) : 'Unknown',
    rel: relOf(row.rel),
    status: presenceOf(row.status),
    myAllowJoins: overrideOf(row.my_allow_joins),
    myAllowInvites: overrideOf(row.my_allow_invites),
  };
}
