// The "My emotes" section of one settings dialog: slots, the user's emotes, the upload form.
import { errorText } from '../../backend/errors';
import type { EmoteSlots, MyEmote, PersonalEmotes } from '../api/roomChatApi';

/** Where the section's notices and errors go: the settings dialog's two banners. */
export interface EmoteMessages {
  notice(text: string): void;
  error(text: string): void;
  clearError(): void;
}

export interface MyEmotesState {
  readonly slots: EmoteSlots;
  readonly emotes: readonly MyEmote[];
  readonly code: string;
  readonly file: File | null;
  readonly busy: boolean;
}

const initial: MyEmotesState = { slots: { total: 0, used: 0, remaining: 0 }, emotes: [], code: '', file: null, busy: false };

export class MyEmotesStore {
  private state = initial;
  private readonly listeners = new Set<() => void>();

  constructor(
    private readonly api: PersonalEmotes,
    private readonly messages: EmoteMessages,
    /** An emote was added or deleted. */
    private readonly changed: () => void = () => undefined,
  ) {}

  getState = (): MyEmotesState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  setCode = (code: string): void => this.update({ code });

  /** The first chosen file, or none when the choice is empty. */
  setFile = (file: File | null): void => this.update({ file });

  /** Slots, then the list; the reads fall back to no slots and no emotes. */
  refresh = async (): Promise<void> => {
    this.update({ slots: await this.api.loadEmoteSlots() });
    this.update({ emotes: await this.api.listMyEmotes() });
  };

  add = async (): Promise<void> => {
    const { code, file } = this.state;
    if (code.trim() === '' || file === null) return;
    this.messages.clearError();
    this.update({ busy: true });
    try {
      await this.api.createMyEmote(code.trim(), file);
      this.changed();
      this.update({ code: '', file: null });
      await this.refresh();
      this.messages.notice('Emote added.');
    } catch (e) {
      this.messages.error(errorText(e));
    } finally {
      this.update({ busy: false });
    }
  };

  remove = async (emote: MyEmote): Promise<void> => {
    try {
      await this.api.deleteMyEmote(emote.id);
    } catch (e) {
      this.messages.error(errorText(e));
      return;
    }
    this.changed();
    await this.refresh();
    this.messages.notice(`Deleted :${emote.code}:.`);
  };

  private update(patch: Partial<MyEmotesState>): void {
    this.state = { ...this.state, ...patch };
    for (const listener of this.listeners) listener();
  }
}
