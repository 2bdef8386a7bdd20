import type { Presence } from '../model/friend';

export const PRESENCE_LABELS: Readonly<Record<Presence, string>> = {
  online: 'Online',
  away: 'Away',
  dnd: 'Do not disturb',
  offline: 'Offline',
};

export const statusDotClass = (status: Presence) => `status-dot status-${status}`;
