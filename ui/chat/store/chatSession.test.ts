import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { ChatMessage } from '../model/chatMessage';
import { message, ROOM } from '../model/fixtures';
import { MESSAGE_NOT_SENT_OFFLINE } from '../../backend/errors';
import { READ_RETRY_MS } from '../../backend/readUntilAnswered';
import { ChatSession, HELD_NOTICE } from './chatSession';
import { freePostsUsedUp, INITIAL_CHAT_STATE, isVisible, mayPost, type ChatState } from './chatState';
import { FakeRoomChatApi } from './fakeApi';

const ROOM_B = 'b'.repeat(64);
const ME = { id: 'u-me', displayName: 'Me', avatarUrl: null, nameColorPref: '#00ff00' };

const flush = async () => {
  for (let i = 0; i < 20; i++) await Promise.resolve();
};

function setup(staffRole: string | null = null) {
  const api = new FakeRoomChatApi();
  api.staffRole = staffRole;
  const toasts: string[] = [];
  const session = new ChatSession({
    api,
    refreshSession: async () => true,
    resendVerification: async () => undefined,
    toast: (text) => toasts.push(text),
    now: () => 1000,
    random: () => 0.5,
  });
  session.setIdentity(ME, true);
  session.start();
  return { api, session, toasts, state: () => session.getSnapshot() };
}

async function openRoom(api: FakeRoomChatApi, session: ChatSession, hash: string, history: ChatMessage[] | null = [message('m1')]) {
  session.setView(true, hash);
  await flush();
  api.histories.get(hash)?.resolve(history);
  await flush();
}

describe('room connection', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('loads nothing while the tray is closed, then history, reactions and join in that order', async () => {
    const { api, session, state } = setup();
    session.setView(false, ROOM);
    await flush();
    expect(api.log).toEqual([]);
    await openRoom(api, session, ROOM);
    expect(api.log).toEqual([`history ${ROOM}`, 'reactions m1', `join ${ROOM}`]);
    expect(state().messages.map((m) => m.id)).toEqual(['m1']);
    expect(state().channelHeld).toBe(true);
  });

  it('leaves the old room before joining the new one and drops answers for the room switched away from', async () => {
    const { api, session, state } = setup();
    await openRoom(api, session, ROOM);
    session.setView(true, ROOM_B);
    session.setView(true, ROOM);
    session.setView(true, ROOM_B);
    await flush();
    api.histories.get(ROOM)?.resolve([message('stale')]);
    api.histories.get(ROOM_B)?.resolve([message('b1')]);
    await flush();
    expect(api.log.slice(3)).toEqual([
      `leave ${ROOM}`,
      `history ${ROOM_B}`,
      `history ${ROOM}`,
      `history ${ROOM_B}`,
      'reactions b1',
      `join ${ROOM_B}`,
    ]);
    expect(state().messages.map((m) => m.id)).toEqual(['b1']);
  });

  it('closing the tray leaves the channel and empties the list; live messages of the old channel are dropped', async () => {
    const { api, session, state } = setup();
    await openRoom(api, session, ROOM);
    const handlers = api.handlers.get(ROOM);
    session.setView(false, ROOM);
    handlers?.onMessage(message('late'));
    expect(api.log.at(-1)).toBe(`leave ${ROOM}`);
    expect(state().messages).toEqual([]);
  });

  it('reloads the history when the staff flag arrives', async () => {
    const { api, session } = setup('moderator');
    session.setView(true, ROOM);
    await flush();
    expect(api.log.filter((l) => l.startsWith('history'))).toHaveLength(2);
  });

  it('a hide removes the message for a viewer and marks it hidden for staff', async () => {
    for (const [role, expected] of [
      [null, []],
      ['admin', [true]],
    ] as const) {
      const { api, session, state } = setup(role);
      await openRoom(api, session, ROOM);
      api.histories.get(ROOM)?.resolve([message('m1')]);
      await flush();
      api.handlers.get(ROOM)?.onHide?.('m1');
      expect(state().messages.map((m) => m.isHidden)).toEqual(expected);
    }
  });

  it('catches up when the channel is joined again: the reloaded history is merged by id, nothing twice', async () => {
    const { api, session, state } = setup();
    await openRoom(api, session, ROOM, [message('m1', { createdAt: '2026-12-15T10:00:01Z' })]);
    api.reactions = new Map([['m2', new Map([['🔥', { count: 1, mine: false }]])]]);
    api.handlers.get(ROOM)?.onRejoin?.();
    await flush();
    // A message arrives live while the history is read again.
    api.handlers.get(ROOM)?.onMessage(message('m3', { createdAt: '2026-12-15T10:00:09Z' }));
    api.histories.get(ROOM)?.resolve([message('m1', { createdAt: '2026-12-15T10:00:01Z' }), message('m2', { createdAt: '2026-12-15T10:00:02Z' })]);
    await flush();
    expect(state().messages.map((m) => m.id)).toEqual(['m1', 'm2', 'm3']);
    expect(api.log.filter((l) => l.startsWith('history'))).toHaveLength(2);
    expect(api.log.at(-1)).toBe('reactions m1,m2,m3');
    expect(state().reactions.get('m2')?.get('🔥')?.count).toBe(1);
  });

  it('a history that did not answer when the room opened is read again until it does; what came live stays', async () => {
    const { api, session, state } = setup();
    await openRoom(api, session, ROOM, null);
    expect(state().channelHeld).toBe(true);
    api.handlers.get(ROOM)?.onMessage(message('live', { createdAt: '2026-12-15T10:00:09Z' }));
    await vi.advanceTimersByTimeAsync(READ_RETRY_MS[0]);
    api.histories.get(ROOM)?.resolve(null);
    await flush();
    await vi.advanceTimersByTimeAsync(READ_RETRY_MS[1]);
    api.histories.get(ROOM)?.resolve([message('m1', { createdAt: '2026-12-15T10:00:01Z' })]);
    await flush();
    expect(state().messages.map((m) => m.id)).toEqual(['m1', 'live']);
    expect(api.log.filter((l) => l.startsWith('history'))).toHaveLength(3);
  });

  it('a catch-up whose read failed tries again once per pause, gives way to a newer rejoin, and ends when the room is left', async () => {
    const { api, session } = setup();
    await openRoom(api, session, ROOM);
    const reads = () => api.log.filter((l) => l.startsWith('history')).length;
    const failRead = async () => {
      api.histories.get(ROOM)?.resolve(null);
      await flush();
    };
    api.handlers.get(ROOM)?.onRejoin?.();
    await flush();
    await failRead();
    api.handlers.get(ROOM)?.onRejoin?.();
    await flush();
    await failRead();
    expect(reads()).toBe(3);
    await vi.advanceTimersByTimeAsync(READ_RETRY_MS[0]);
    expect(reads()).toBe(4);
    session.setView(false, ROOM);
    await failRead();
    await vi.advanceTimersByTimeAsync(60_000);
    expect(reads()).toBe(4);
  });

  it('a rejoin of a channel left since changes nothing', async () => {
    const { api, session, state } = setup();
    await openRoom(api, session, ROOM);
    const handlers = api.handlers.get(ROOM);
    session.setView(false, ROOM);
    handlers?.onRejoin?.();
    await flush();
    api.histories.get(ROOM)?.resolve([message('late')]);
    await flush();
    expect(state().messages).toEqual([]);
  });

  it('holds no more than the last 500 on every path: a long history, live messages, a catch-up', async () => {
    const { api, session, state } = setup();
    const at = (i: number) => new Date(Date.UTC(2026, 11, 15, 10, 0, 0, i)).toISOString();
    const long = Array.from({ length: 5000 }, (_, i) => message(`h${i}`, { createdAt: at(i) }));
    await openRoom(api, session, ROOM, long);
    const shown = () => state().messages.map((m) => m.id);
    expect(shown()).toHaveLength(500);
    expect(shown()[0]).toBe('h4500');
    expect(api.log[1]?.split(',')).toHaveLength(500);
    api.handlers.get(ROOM)?.onMessage(message('live', { createdAt: at(6000) }));
    expect([shown()[0], shown().at(-1), shown().length]).toEqual(['h4501', 'live', 500]);
    api.handlers.get(ROOM)?.onRejoin?.();
    await flush();
    api.histories.get(ROOM)?.resolve(long);
    await flush();
    expect([shown()[0], shown().at(-1), shown().length]).toEqual(['h4501', 'live', 500]);
  });

  it('a react event reloads that message only', async () => {
    const { api, session } = setup();
    await openRoom(api, session, ROOM);
    api.handlers.get(ROOM)?.onReact?.({ messageId: 'm1', emoji: '🔥', userId: 'x' });
    await flush();
    expect(api.log.at(-1)).toBe('reactions m1');
  });
});

describe('sending', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('shows a pending copy under a temp id, then the stored id, and ignores the own broadcast', async () => {
    const { api, session, state } = setup();
    await openRoom(api, session, ROOM);
    session.startReply(message('m1', { content: 'x'.repeat(200) }));
    session.setCompose('  hi  ');
    const sending = session.sendComposed();
    expect(state()).toMatchObject({ compose: '', sending: true, replyTarget: null });
    expect(state().messages[1]).toMatchObject({ id: 'temp_1000_i', content: 'hi', pending: true, authorNameColor: '#00ff00' });
    expect(state().messages[1]?.replyTo?.content).toHaveLength(120);
    api.sends[0]?.resolve({ id: 'm2', createdAt: '2026-12-15T10:00:00Z', hidden: false });
    await sending;
    api.handlers.get(ROOM)?.onMessage(message('m2', { userId: ME.id, content: 'hi' }));
    expect(state().messages.map((m) => [m.id, m.pending])).toEqual([
      ['m1', undefined],
      ['m2', false],
    ]);
    expect(state().sending).toBe(false);
  });

  it('restores the text and shows the error when the send fails', async () => {
    const { api, session, state } = setup();
    await openRoom(api, session, ROOM);
    session.setCompose('hello');
    const sending = session.sendComposed();
    api.sends[0]?.reject(new Error("You're sending messages too fast — slow down."));
    await sending;
    expect(state()).toMatchObject({ compose: 'hello', error: "You're sending messages too fast — slow down.", sending: false });
    expect(state().messages.map((m) => m.id)).toEqual(['m1']);
  });

  it.each([
    ['a live message', 'live'],
    ['the catch-up after a rejoin', 'rejoin'],
  ] as const)('the offline send error clears once the server is heard from again (%s); any other error stays', async (_name, how) => {
    for (const [error, stays] of [[MESSAGE_NOT_SENT_OFFLINE, false], ["You're sending messages too fast — slow down.", true]] as const) {
      const { api, session, state } = setup();
      await openRoom(api, session, ROOM);
      session.setCompose('hello');
      const sending = session.sendComposed();
      api.sends[0]?.reject(new Error(error));
      await sending;
      expect(state().error).toBe(error);
      if (how === 'live') {
        api.handlers.get(ROOM)?.onMessage(message('m2', { createdAt: '2026-12-15T10:00:09Z' }));
      } else {
        api.handlers.get(ROOM)?.onRejoin?.();
        await flush();
        api.histories.get(ROOM)?.resolve([message('m1')]);
        await flush();
      }
      expect(state().error).toBe(stays ? error : null);
    }
  });

  it('keeps a held message hidden with the review notice', async () => {
    const { api, session, state } = setup();
    await openRoom(api, session, ROOM);
    session.setCompose('bad words');
    const sending = session.sendComposed();
    api.sends[0]?.resolve({ id: 'm2', createdAt: '2026-12-15T10:00:00Z', hidden: true });
    await sending;
    expect(state().error).toBe(HELD_NOTICE);
    const held = state().messages.find((m) => m.id === 'm2');
    expect(held?.isHidden).toBe(true);
    expect(held && isVisible(state(), held)).toBe(false);
  });

  it('reads the posting limits again right after a send, not only at the next poll', async () => {
    const { api, session, state } = setup();
    session.setIdentity(ME, false);
    await openRoom(api, session, ROOM);
    const reads = api.gateReads;
    api.gate = { forceFree: false, unverifiedPostingEnabled: true, unverifiedRemaining: 0 };
    session.setCompose('my last free post');
    const sending = session.sendComposed();
    api.sends[0]?.resolve({ id: 'm2', createdAt: '2026-12-15T10:00:00Z', hidden: false });
    await sending;
    await flush();
    expect(api.gateReads).toBe(reads + 1);
    expect(freePostsUsedUp(state())).toBe(true);
  });

  it('does nothing without a held channel or with a blank text', async () => {
    const { api, session } = setup();
    session.setCompose('hi');
    await session.sendComposed();
    await openRoom(api, session, ROOM);
    session.setCompose('   ');
    await session.sendComposed();
    expect(api.log.filter((l) => l.startsWith('send'))).toEqual([]);
  });
});

describe('menu actions', () => {
  it.each([
    ['report-message', '', 'report-message m1 No reason given', 'Message reported. Thank you.'],
    ['report-user', ' spam ', 'report-user u-other spam m1', 'User reported. Thank you.'],
    ['ban', '', 'ban u-other null', 'User banned.'],
    ['block', '', 'block u-other', 'User blocked.'],
  ] as const)('%s with reason %j', async (kind, reason, call, toast) => {
    const { api, session, toasts } = setup();
    await session.performMessageAction(kind, message('m1'), reason);
    expect(api.log.at(-1)).toBe(call);
    expect(toasts).toEqual([toast]);
  });

  it('asks for a reason at the menu point, except for block and after "don\'t ask again"', async () => {
    const { api, session } = setup();
    const { view } = session;
    view.openMessageMenu(30, 40, message('m1'));
    view.askReason('report-message', message('m1'));
    expect(view.getSnapshot().reasonPrompt).toMatchObject({ kind: 'report-message', x: 30, y: 40 });
    expect(view.getSnapshot().menu).toBeNull();
    view.cancelReason();
    view.askReason('block', message('m1'));
    view.setSkipReasons(true);
    view.askReason('report-user', message('m1'));
    await flush();
    expect(view.getSnapshot().reasonPrompt).toBeNull();
    expect(api.log.slice(-2)).toEqual(['block u-other', 'report-user u-other No reason given m1']);
  });
});

describe('safety paths', () => {
  it('a failed unhide says so, and the message stays hidden', async () => {
    const { api, session, state } = setup('moderator');
    await openRoom(api, session, ROOM, [message('m1', { isHidden: true })]);
    api.histories.get(ROOM)?.resolve([message('m1', { isHidden: true })]);
    await flush();
    api.unhideFails = 'Only staff can do that.';
    await session.unhideFromMenu(message('m1', { isHidden: true }));
    expect(state().error).toBe('Unhide failed: Only staff can do that.');
    expect(state().messages.map((m) => m.isHidden)).toEqual([true]);
  });

  it('hides a blocked author from the list, not the user themselves, and shows hidden messages to staff only', () => {
    const viewer = { ...INITIAL_CHAT_STATE, profile: ME, blocked: new Set(['u-other', ME.id]) };
    expect(isVisible(viewer, message('m1'))).toBe(false);
    expect(isVisible(viewer, message('m2', { userId: ME.id }))).toBe(true);
    expect(isVisible({ ...viewer, blocked: new Set() }, message('m3', { isHidden: true }))).toBe(false);
    expect(isVisible({ ...viewer, blocked: new Set(), staffRole: 'admin' }, message('m3', { isHidden: true }))).toBe(true);
  });

  it('applies the filter words and usable emotes of the signed-in user, and reads them again when asked', async () => {
    const api = new FakeRoomChatApi();
    api.filterWords = ['spoiler'];
    api.usableEmotes = new Map([['Wave', 'https://cdn.test/wave.png']]);
    const session = new ChatSession({ api, refreshSession: async () => true, resendVerification: async () => undefined, toast: () => undefined });
    session.setIdentity(ME, true);
    await flush();
    expect(session.getSnapshot()).toMatchObject({ filterWords: ['spoiler'], usableEmotes: new Map([['Wave', 'https://cdn.test/wave.png']]) });
    api.filterWords = ['spoiler', 'ending'];
    api.usableEmotes = new Map();
    session.reloadChatText();
    await flush();
    expect(session.getSnapshot()).toMatchObject({ filterWords: ['spoiler', 'ending'], usableEmotes: new Map() });
  });
});

describe('chat gate', () => {
  const gateState = (fields: Partial<ChatState['gate']>, extra: Partial<ChatState> = {}): ChatState => ({
    ...INITIAL_CHAT_STATE,
    gate: { ...INITIAL_CHAT_STATE.gate, ...fields },
    ...extra,
  });

  it.each([
    ['verified', gateState({ unverifiedRemaining: 0 }, { isVerified: true }), true, false],
    ['staff', gateState({ unverifiedRemaining: 0 }, { staffRole: 'operator' }), true, false],
    ['free posts left', gateState({ unverifiedRemaining: 1 }), true, false],
    ['free posts used up', gateState({ unverifiedRemaining: 0 }), false, true],
    ['used up but free for all', gateState({ unverifiedRemaining: 0, forceFree: true }), true, false],
    ['unverified posting off', gateState({ unverifiedPostingEnabled: false }), false, false],
  ])('%s', (_name, state, posts, usedUp) => {
    expect(mayPost(state)).toBe(posts);
    expect(freePostsUsedUp(state)).toBe(usedUp);
  });
});
