import { renderToStaticMarkup } from 'react-dom/server';
import { describe, expect, it } from 'vitest';
import type { Friend } from '../model/friend';
import { createPairActions } from '../pair/pairActions';
import { FriendsPanelStore, INITIAL_PANEL_STATE } from '../store/friendsPanelStore';
import { FriendsSession, type FriendsSessionState } from '../store/friendsSession';
import { FriendLists } from './FriendLists';
import { FriendsPanelView } from './FriendsPanelView';
import { NotificationBell } from './NotificationBell';
import { NotificationsModal } from './NotificationsModal';

const row = (friendshipId: string, displayName: string, rel: Friend['rel']): Friend => ({
  friendshipId,
  otherId: `u-${friendshipId}`,
  displayName,
  rel,
  status: 'dnd',
  myAllowJoins: null,
  myAllowInvites: true,
});

const text = (html: string) => html.replaceAll('&amp;', '&').replace(/<[^>]+>/g, '|').split('|').map((s) => s.trim()).filter(Boolean);

function listsHtml(friends: Friend[], busy: string | null = null): string {
  const store = new FriendsPanelStore({ api: {} as never, actions: {} as never });
  return renderToStaticMarkup(<FriendLists store={store} state={{ ...INITIAL_PANEL_STATE, loading: false, friends, busyFriendshipId: busy }} />);
}

function sessionWith(state: Partial<FriendsSessionState>): FriendsSession {
  const session = new FriendsSession({ api: {} as never, actions: createPairActions({ checkFriendPerm: async () => false }) } as never);
  const snapshot = { ...session.getSnapshot(), ...state };
  Object.defineProperty(session, 'getSnapshot', { value: () => snapshot });
  return session;
}

describe('friends views', () => {
  it('without friendships shows only the Friends row with its hint', () => {
    expect(text(listsHtml([]))).toEqual(['Friends', 'No friends yet. Right-click someone in chat → Add to Friends.']);
  });

  it('shows requests, pending and friends in that order; only the busy friendship is disabled', () => {
    const html = listsHtml([row('1', 'Ivy', 'incoming'), row('2', 'Otto', 'outgoing'), row('3', 'Fay', 'friend'), row('4', 'Gus', 'friend')], '3');
    expect(text(html).slice(0, 9)).toEqual(['Friend requests', 'Ivy', 'Confirm', 'Deny', 'Pending (sent)', 'Otto', 'Request made', 'Cancel', 'Friends']);
    const disabled = [...html.matchAll(/disabled=""[^>]*>([^<]+)</g)].map((m) => m[1]);
    expect(disabled).toEqual(['Remove']);
    expect(html).toContain('class="status-dot status-dnd"');
    // Overrides: null shows Default, true shows Allow.
    expect([...html.matchAll(/<option value="(\w+)" selected="">/g)].map((m) => m[1]).slice(0, 2)).toEqual(['inherit', 'allow']);
  });

  it.each<[number, number, string | null]>([
    [0, 0, null],
    [1, 0, '1'],
    [2, 3, '5'],
  ])('the bell counts %i notices and %i friend requests', (notices, requests, badge) => {
    const session = sessionWith({
      notices: Array.from({ length: notices }, (_, i) => ({ id: i, kind: 'invite' as const, fromId: 'a', fromName: 'A', receivedAt: 0 })),
      friendRequests: Array.from({ length: requests }, (_, i) => ({ friendshipId: `f${i}`, displayName: 'R' })),
    });
    const html = renderToStaticMarkup(<NotificationBell session={session} onOpen={() => undefined} />);
    expect(/class="notif-badge">(\d+)</.exec(html)?.[1] ?? null).toBe(badge);
  });

  it('the dialog lists friend requests, then invitations and join requests', () => {
    const empty = renderToStaticMarkup(<NotificationsModal session={sessionWith({})} onClose={() => undefined} />);
    expect(text(empty)).toEqual(['Notifications', '✕', 'Nothing new.']);
    const session = sessionWith({
      friendRequests: [{ friendshipId: 'f', displayName: 'Rae' }],
      notices: [
        { id: 1, kind: 'invite', fromId: 'a', fromName: 'Ann', receivedAt: 0 },
        { id: 2, kind: 'request', fromId: 'b', fromName: 'Bo', receivedAt: 0 },
      ],
    });
    expect(text(renderToStaticMarkup(<NotificationsModal session={session} onClose={() => undefined} />))).toEqual([
      'Notifications', '✕',
      'Friend requests', 'Rae', 'wants to be friends.', 'Confirm', 'Deny',
      'Join & invites', 'Ann', 'would like you to join them.', 'Confirm', 'Deny',
      'Bo', 'would like to join you.', 'Confirm', 'Deny',
    ]);
  });
});

describe('FriendsPanelView', () => {
  it.each([
    { loading: true, disabled: 3 },
    { loading: false, disabled: 0 },
  ])('disables the stored choices while loading is $loading', ({ loading, disabled }) => {
    const store = new FriendsPanelStore({ api: {} as never, actions: {} as never });
    const html = renderToStaticMarkup(<FriendsPanelView store={store} state={{ ...INITIAL_PANEL_STATE, loading }} />);
    expect(html.match(/<input type="checkbox"[^>]*disabled=""/g)?.length ?? 0).toBe(disabled);
  });
});
