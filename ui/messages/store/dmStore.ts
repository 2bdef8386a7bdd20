import { afterServerAnswered } from '../../backend/errors';
import { readUntilAnswered } from '../../backend/readUntilAnswered';
import type { DmApi, StoredDm } from '../api/messagesApi';
import { tempDmId, type DirectMessage, type DmThread, type LiveDmNotice } from '../model/directMessage';
import { confirmPending, dropPending, withLive, withLoaded } from '../model/dmList';
import { StateStore } from './stateStore';

export interface DmState {
  threads: readonly DmThread[];
  selectedId: string | null;
  headerName: string;
  /** The selected conversation, oldest first. */
  messages: readonly DirectMessage[];
  composeText: string;
  sending: boolean;
  errorText: string | null;
}

export interface DmStoreDeps {
  api: DmApi;
  /** Stores with `sendDm`, then sends the live notice to the partner. */
  sendWithNotice(partnerId: string, text: string, sendDm: DmApi['sendDm']): Promise<StoredDm>;
  myId: string;
  now?: () => number;
}

const errorText = (e: unknown): string => (e instanceof Error ? e.message : String(e));

/** The direct-messages dialog; one store per opening. */
export class DmStore extends StateStore<DmState> {
  private disposed = false;
  /** Counts the catch-ups begun: an older one still waiting to read again gives way. */
  private catchUps = 0;
  private live: LiveDmNotice | null = null;
  private readonly now: () => number;

  constructor(private readonly deps: DmStoreDeps, partnerId: string | null) {
    super({
      threads: [],
      selectedId: partnerId,
      headerName: '',
      messages: [],
      composeText: '',
      sending: false,
      errorText: null,
    });
    this.now = deps.now ?? Date.now;
  }

  /** The dialog opened: load the thread list (which loads the selected conversation). */
  open(live: LiveDmNotice | null): void {
    this.disposed = false;
    this.live = live;
    if (live !== null) this.applyLive();
    else void this.loadThreads();
  }

  dispose(): void {
    this.disposed = true;
  }

  select(otherId: string): void {
    if (this.state.selectedId === otherId) return;
    this.set({ selectedId: otherId, messages: [], headerName: this.nameOf(otherId) ?? this.state.headerName });
    if (this.live !== null) this.applyLive();
    else void this.loadConversation();
  }

  /** A new live notice from the friends session. */
  setLive(live: LiveDmNotice | null): void {
    if (live === this.live) return;
    this.live = live;
    if (live !== null) this.applyLive();
  }

  /**
   * The pair channels were joined again after a drop: live notices sent meanwhile were lost, so the
   * open conversation (and the thread list) are read again and merged.
   */
  catchUp(): void {
    void this.loadThreads(++this.catchUps);
  }

  setCompose(text: string): void {
    this.set({ composeText: text });
  }

  async send(): Promise<void> {
    const text = this.state.composeText.trim();
    const partner = this.state.selectedId;
    if (text === '' || partner === null || this.state.sending) return;
    const tempId = tempDmId(this.now());
    const pending: DirectMessage = {
      id: tempId,
      senderId: this.deps.myId,
      recipientId: partner,
      content: text,
      createdAt: new Date(this.now()).toISOString(),
    };
    this.set({ errorText: null, sending: true, messages: [...this.state.messages, pending], composeText: '' });
    try {
      const stored = await this.deps.sendWithNotice(partner, text, this.deps.api.sendDm);
      if (this.disposed) return;
      this.set({ messages: confirmPending(this.state.messages, tempId, stored) });
    } catch (e) {
      if (this.disposed) return;
      this.set({ messages: dropPending(this.state.messages, tempId), composeText: text, errorText: errorText(e) });
    } finally {
      if (!this.disposed) this.set({ sending: false });
    }
  }

  private nameOf(otherId: string): string | undefined {
    return this.state.threads.find((t) => t.otherId === otherId)?.displayName;
  }

  private applyLive(): void {
    const live = this.live;
    if (live === null) return;
    this.set({
      messages: withLive(this.state.messages, live, this.state.selectedId, this.deps.myId),
      errorText: afterServerAnswered(this.state.errorText),
    });
    void this.loadThreads();
  }

  /** `catchUp`: the number of a catch-up, which reads the conversation until it answers. */
  private async loadThreads(catchUp?: number): Promise<void> {
    const threads = await this.deps.api.listDmThreads();
    if (this.disposed) return;
    const selected = this.state.selectedId;
    const name = selected === null ? undefined : threads.find((t) => t.otherId === selected)?.displayName;
    this.set({ threads, headerName: name ?? this.state.headerName });
    await this.loadConversation(catchUp);
  }

  private async loadConversation(catchUp?: number): Promise<void> {
    const selected = this.state.selectedId;
    if (selected === null) {
      this.set({ messages: [] });
      return;
    }
    // An answer for a conversation switched away from is dropped.
    const wanted = () => !this.disposed && this.state.selectedId === selected && (catchUp === undefined || catchUp === this.catchUps);
    const read = () => this.deps.api.fetchDmThread(selected);
    const loaded = catchUp === undefined ? await read() : await readUntilAnswered(read, wanted);
    if (!wanted()) return;
    this.set({
      messages: withLoaded(this.state.messages, loaded ?? [], selected),
      ...(loaded === null ? {} : { errorText: afterServerAnswered(this.state.errorText) }),
    });
  }
}
