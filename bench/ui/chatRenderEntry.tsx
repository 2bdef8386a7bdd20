// Browser side of the chat render benchmark: the chat panel with a 500-message history against
// 500 plain divs, each rendered synchronously into a fresh root; then one live message added to
// the open panel against the floor of that: the same row's markup appended to a copy of the
// panel's drawn rows, with no script in between.
import type { ReactNode } from 'react';
import { flushSync } from 'react-dom';
import { createRoot } from 'react-dom/client';
import { ChatPanel } from '../../ui/chat/components/ChatPanel';
import type { ChatMessage } from '../../ui/chat/model/chatMessage';
import { reactionMapFromRows } from '../../ui/chat/model/reactions';
import { ChatSession } from '../../ui/chat/store/chatSession';
import { FakeRoomChatApi } from '../../ui/chat/store/fakeApi';

const ROOM = 'c'.repeat(64);
const COUNT = 500;
const TEXTS = [
  'hello everyone :wave: this page is great #news',
  'did you read the second paragraph? :thinking: :MyFace:',
  'a longer message that goes on for a while, to wrap over a few lines inside the tray bubble, with #tags and words',
  'darn, that is odd :100:',
];

function message(i: number): ChatMessage {
  return {
    id: `m${i}`,
    roomHash: ROOM,
    userId: `u${i % 7}`,
    displayName: `User ${i % 7}`,
    avatarUrl: null,
    content: TEXTS[i % TEXTS.length] ?? '',
    createdAt: new Date(Date.UTC(2026, 11, 15, 10, 0, i)).toISOString(),
    replyTo: i % 10 === 0 ? { id: `m${i - 1}`, displayName: 'User 1', content: 'quoted text' } : null,
    isHidden: false,
    hiddenReason: null,
    banReason: null,
    authorRole: i % 50 === 0 ? 'moderator' : null,
    authorVerified: i % 2 === 0,
    authorNameColor: i % 3 === 0 ? '#55aaff' : null,
  };
}

function history(): ChatMessage[] {
  return Array.from({ length: COUNT }, (_, i) => message(i));
}

async function loadedSession(): Promise<{ session: ChatSession; api: FakeRoomChatApi }> {
  const api = new FakeRoomChatApi();
  api.reactions = reactionMapFromRows(
    Array.from({ length: COUNT / 5 }, (_, i) => ({ message_id: `m${i * 5}`, emoji: '🔥', cnt: 2, mine: i % 2 === 0 })),
  );
  api.loadFilterWords = async () => ['darn', 'odd'];
  api.loadUsableEmotes = async () => new Map([['MyFace', 'data:image/gif;base64,R0lGODlhAQABAAAAACw=']]);
  const session = new ChatSession({
    api,
    refreshSession: async () => true,
    resendVerification: async () => undefined,
    toast: () => undefined,
  });
  session.start();
  session.setIdentity({ id: 'u0', displayName: 'User 0', avatarUrl: null, nameColorPref: null }, true);
  session.setView(true, ROOM);
  for (let i = 0; i < 50 && !api.histories.has(ROOM); i++) await Promise.resolve();
  api.histories.get(ROOM)?.resolve(history());
  while (session.getSnapshot().messages.length < COUNT || !session.getSnapshot().channelHeld) {
    await new Promise((r) => setTimeout(r, 0));
  }
  return { session, api };
}

function mount(node: ReactNode) {
  const host = document.createElement('div');
  host.className = 'shell';
  document.body.append(host);
  const root = createRoot(host);
  flushSync(() => root.render(node));
  return {
    host,
    remove() {
      root.unmount();
      host.remove();
    },
  };
}

/** One change, drawn synchronously, with style and layout included. */
function timed(host: HTMLElement, change: () => void): number {
  const start = performance.now();
  flushSync(change);
  void host.offsetHeight;
  return performance.now() - start;
}

function timeRender(node: ReactNode): number {
  let drawnIn = 0;
  const start = performance.now();
  const mounted = mount(node);
  void mounted.host.offsetHeight; // include style and layout
  drawnIn = performance.now() - start;
  mounted.remove();
  return drawnIn;
}

function plainDivs(messages: readonly ChatMessage[]) {
  return (
    <div>
      {messages.map((m) => (
        <div key={m.id}>{m.content}</div>
      ))}
    </div>
  );
}

async function run(rounds: number) {
  const { session, api } = await loadedSession();
  const room = { url: 'https://bench.example/', roomHash: ROOM, reason: null };
  const messages = session.getSnapshot().messages;
  const panel: number[] = [];
  const baseline: number[] = [];
  for (let i = 0; i < rounds; i++) {
    baseline.push(timeRender(plainDivs(messages)));
    panel.push(timeRender(<ChatPanel session={session} room={room} open />));
  }

  const open = mount(<ChatPanel session={session} room={room} open />);
  const newest = open.host.querySelector(`.msg[data-message-id="m${COUNT - 1}"]`) !== null;
  const rowsDrawn = open.host.querySelectorAll('.msg').length;
  const handlers = api.handlers.get(ROOM);
  if (handlers === undefined) throw new Error('the panel holds no channel');
  const copy = document.createElement('div');
  copy.className = 'shell';
  copy.append(open.host.querySelector('aside.tray')?.cloneNode(true) ?? '');
  document.body.append(copy);
  const copyRows = copy.querySelector('.msg-list');
  if (copyRows === null) throw new Error('the panel drew no list');
  const live: number[] = [];
  const liveBaseline: number[] = [];
  for (let i = 0; i < rounds; i++) {
    const id = `m${COUNT + i}`;
    live.push(timed(open.host, () => handlers.onMessage(message(COUNT + i))));
    const row = open.host.querySelector(`.msg[data-message-id="${id}"]`)?.cloneNode(true);
    if (row === undefined) throw new Error(`the panel did not draw ${id}`);
    liveBaseline.push(timed(copy, () => copyRows.append(row)));
    copyRows.firstElementChild?.remove();
    // Let observers and effects of the change run before the next one is timed.
    await new Promise((r) => setTimeout(r, 16));
  }
  copy.remove();
  open.remove();
  session.dispose();
  return { panel, baseline, newest, rowsDrawn, live, liveBaseline };
}

(window as unknown as { runChatRenderBench: typeof run }).runChatRenderBench = run;
