// Browser side of the chat render benchmark: the chat panel with a 500-message history against
// 500 plain divs, each rendered synchronously into a fresh root.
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

function history(): ChatMessage[] {
  return Array.from({ length: COUNT }, (_, i) => ({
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
  }));
}

async function loadedSession(): Promise<ChatSession> {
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
  return session;
}

function timeRender(node: ReactNode): number {
  const host = document.createElement('div');
  host.className = 'shell';
  document.body.append(host);
  const root = createRoot(host);
  const start = performance.now();
  flushSync(() => root.render(node));
  void host.offsetHeight; // include style and layout
  const elapsed = performance.now() - start;
  root.unmount();
  host.remove();
  return elapsed;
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
  const session = await loadedSession();
  const room = { url: 'https://bench.example/', roomHash: ROOM, reason: null };
  const messages = session.getSnapshot().messages;
  const panel: number[] = [];
  const baseline: number[] = [];
  for (let i = 0; i < rounds; i++) {
    baseline.push(timeRender(plainDivs(messages)));
    panel.push(timeRender(<ChatPanel session={session} room={room} open />));
  }
  const drawn = (() => {
    const host = document.createElement('div');
    document.body.append(host);
    const root = createRoot(host);
    flushSync(() => root.render(<ChatPanel session={session} room={room} open />));
    const count = host.querySelectorAll('.msg').length;
    root.unmount();
    host.remove();
    return count;
  })();
  session.dispose();
  return { panel, baseline, drawn };
}

(window as unknown as { runChatRenderBench: typeof run }).runChatRenderBench = run;
