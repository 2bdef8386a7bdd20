import { optionalText, rowsOf, textOf, textOr, type Row } from './rowFields';

export interface MagnetMember {
  id: string;
  displayName: string;
  avatarUrl: string | null;
}

export interface MagnetGroup {
  id: string;
  name: string;
  createdAt: string;
  members: MagnetMember[];
}

/** A friend that can be added to a group. */
export interface MagnetCandidate {
  id: string;
  displayName: string;
  avatarUrl: string | null;
}

export const MAGNET_NAME_MAX = 40;

function memberFromRow(row: Row): MagnetMember {
  return { id: textOf(row.id), displayName: textOr(row.display_name, 'Friend'), avatarUrl: optionalText(row.avatar_url) };
}

export function groupFromRow(row: Row): MagnetGroup {
  return {
    id: textOf(row.id),
    name: textOf(row.name),
    createdAt: textOf(row.created_at),
    members: rowsOf(row.members).map(memberFromRow),
  };
}

/** Friends not yet in the group, in the friend list's order. */
export function addableFriends(group: MagnetGroup, friends: readonly MagnetCandidate[]): MagnetCandidate[] {
  const members = new Set(group.members.map((m) => m.id));
  return friends.filter((f) => !members.has(f.id));
}

export const canPull = (group: MagnetGroup): boolean => group.members.length > 0;

export const pullTitle = (group: MagnetGroup): string => (canPull(group) ? 'Pull this group to your page' : 'Add members first');

export function pullSummary(name: string, invited: number, unavailable: number): string {
  return `Pulled ${name}: invited ${invited}${unavailable === 0 ? '' : `, ${unavailable} unavailable`}.`;
}
