// Browser side of the chat render benchmark. For each history size the chat panel is drawn into a
// fresh root, against its floor: the markup the panel ends up with, set once with innerHTML. Then
// one live message is added to the open panel, against the same row's markup appended to a copy
// of the drawn panel. Every timing takes in style and layout, and starts after a frame: the work a
// frame leaves (observers, image decoding) falls on neither side.
import type { ReactNode } from 'react';
import { flushSync } from 'react-dom';
import { createRoot } from 'react-dom/client';
import { ChatPanel } from '../../ui/chat/components/ChatPanel';
import type { ChatMessage } from '../../ui/chat/model/chatMessage';
import { reactionMapFromRows } from '../../ui/chat/model/reactions';
import { ChatSession } from '../../ui/chat/store/chatSession';
import { FakeRoomChatApi } from '../../ui/chat/store/fakeApi';

const ROOM = 'c'.repeat(64);
const WARM_UP = 20;
const TEXTS = [
  'hello everyone :wave: this page is great #news',
  'did you read the second paragraph? :thinking: :MyFace:',
  'a longer message that goes on for a while, to wrap over a few lines inside the tray bubble, with #tags and words',
  'darn, that is odd :100:',
];

function message(i: number): ChatMessage {
  return {
    id: `m${String(i).padStart(6, '0')}`,
    roomHash: ROOM,
    userId: `u${i % 7}`,
    displayName: `User ${i % 7}`,
    avatarUrl: null,
    content: TEXTS[i % TEXTS.length] ?? '',
    createdAt: new Date(Date.UTC(2026, 11, 15, 10, 0, 0, i * 10)).toISOString(),
    replyTo: i % 10 === 0 ? { id: `m${i - 1}`, displayName: 'User 1', content: 'quoted text' } : null,
    isHidden: false,
    hiddenReason: null,
    banReason: null,
    authorRole: i % 50 === 0 ? 'moderator' : null,
    authorVerified: i % 2 === 0,
    authorNameColor: i % 3 === 0 ? '#55aaff' : null,
  };
}

async function loadedSession(count: number): Promise<{ session: ChatSession; api: FakeRoomChatApi }> {
  const api = new FakeRoomChatApi();
  api.reactions = reactionMapFromRows(
    Array.from({ length: count / 5 }, (_, i) => ({ message_id: message(i * 5).id, emoji: '🔥', cnt: 2, mine: i % 2 === 0 })),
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
  api.histories.get(ROOM)?.resolve(Array.from({ length: count }, (_, i) => message(i)));
  while (session.getSnapshot().messages.length === 0 || !session.getSnapshot().channelHeld) {
    await new Promise((r) => setTimeout(r, 0));
  }
  return { session, api };
}

function host(): HTMLElement {
  const element = document.createElement('div');
  element.className = 'shell';
  document.body.append(element);
  return element;
}

function mount(node: ReactNode) {
  const element = host();
  const root = createRoot(element);
  flushSync(() => root.render(node));
  return {
    host: element,
    remove() {
      root.unmount();
      element.remove();
    },
  };
}

/** Style and layout of what changed, which the browser would otherwise do before painting. */
function laidOut(element: HTMLElement): void {
  void element.offsetHeight;
}

const frame = () => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));

async function history(count: number, rounds: number) {
  const { session } = await loadedSession(count);
  const room = { url: 'https://bench.example/', roomHash: ROOM, reason: null };
  const panelNode = <ChatPanel session={session} room={room} open />;

  // The markup the panel settles on, and whether it had settled when its timing ended.
  const probe = mount(panelNode);
  laidOut(probe.host);
  const drawnAtOnce = probe.host.innerHTML;
  await frame();
  await frame();
  const markup = probe.host.innerHTML;
  const newest = probe.host.querySelector(`.msg[data-message-id="${message(count - 1).id}"]`) !== null;
  const rowsDrawn = probe.host.querySelectorAll('.msg').length;
  probe.remove();

  const panel: number[] = [];
  const floor: number[] = [];
  // The first rounds warm the script engine up and are not kept.
  for (let i = -WARM_UP; i < rounds; i++) {
    if (i === 0) panel.length = floor.length = 0;
    let start = performance.now();
    const mounted = mount(panelNode);
    laidOut(mounted.host);
    panel.push(performance.now() - start);
    mounted.remove();
    await frame();

    start = performance.now();
    const element = host();
    element.innerHTML = markup;
    laidOut(element);
    floor.push(performance.now() - start);
    element.remove();
    await frame();
  }
  return { session, panel, floor, newest, rowsDrawn, settled: drawnAtOnce === markup, held: session.getSnapshot().messages.length };
}

async function live(session: ChatSession, api: FakeRoomChatApi, from: number, rounds: number) {
  const room = { url: 'https://bench.example/', roomHash: ROOM, reason: null };
  const open = mount(<ChatPanel session={session} room={room} open />);
  await frame();
  await frame();
  const handlers = api.handlers.get(ROOM);
  if (handlers === undefined) throw new Error('the panel holds no channel');
  const copy = host();
  copy.innerHTML = open.host.innerHTML;
  const copyRows = copy.querySelector('.msg-list');
  if (copyRows === null) throw new Error('the panel drew no list');
  laidOut(copy);

  const panel: number[] = [];
  const floor: number[] = [];
  for (let i = -WARM_UP; i < rounds; i++) {
    if (i === 0) panel.length = floor.length = 0;
    const next = message(from + WARM_UP + i);
    let start = performance.now();
    flushSync(() => handlers.onMessage(next));
    laidOut(open.host);
    panel.push(performance.now() - start);
    const row = open.host.querySelector(`.msg[data-message-id="${next.id}"]`);
    if (row === null) throw new Error(`the panel did not draw ${next.id}`);
    const rowMarkup = row.outerHTML;
    await frame();

    start = performance.now();
    copyRows.insertAdjacentHTML('beforeend', rowMarkup);
    laidOut(copy);
    floor.push(performance.now() - start);
    copyRows.firstElementChild?.remove();
    await frame();
  }
  copy.remove();
  open.remove();
  return { panel, floor };
}

async function run(sizes: number[], rounds: number) {
  const results = [];
  for (const count of sizes) {
    const drawn = await history(count, rounds);
    const api = (drawn.session as unknown as { api: FakeRoomChatApi }).api;
    const added = await live(drawn.session, api, count, rounds);
    drawn.session.dispose();
    results.push({ count, ...drawn, session: undefined, live: added });
  }
  return results;
}

(window as unknown as { runChatRenderBench: typeof run }).runChatRenderBench = run;
