// The tray's passing view state: the message menu and where it sits, the emote picker, and the
// reason prompt of a report, hide or ban. The session's actions close the menu as they act.
import type { ChatMessage } from '../model/chatMessage';
import type { MessageActionKind } from './chatState';

/** Where the reason prompt shows when no menu gave it a point. */
export const DEFAULT_PROMPT_POINT = { x: 200, y: 200 } as const;

export interface MessageMenu {
  x: number;
  y: number;
  message: ChatMessage;
}

export interface ReasonPrompt {
  kind: MessageActionKind;
  message: ChatMessage;
  x: number;
  y: number;
}

export interface ChatViewState {
  menu: MessageMenu | null;
  pickerOpen: boolean;
  reasonPrompt: ReasonPrompt | null;
  reasonText: string;
  /** "Don't ask again": later actions go without a reason. */
  skipReasons: boolean;
}

export const INITIAL_CHAT_VIEW: ChatViewState = {
  menu: null,
  pickerOpen: false,
  reasonPrompt: null,
  reasonText: '',
  skipReasons: false,
};

/** Carries out a menu action with the reason given ('' for none). */
export type MessageActionRunner = (kind: MessageActionKind, message: ChatMessage, reason: string) => void;

export class ChatView {
  private state: ChatViewState = INITIAL_CHAT_VIEW;
  private readonly listeners = new Set<() => void>();

  constructor(private readonly runAction: MessageActionRunner) {}

  readonly subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  readonly getSnapshot = (): ChatViewState => this.state;

  private set(patch: Partial<ChatViewState>): void {
    this.state = { ...this.state, ...patch };
    for (const listener of [...this.listeners]) listener();
  }

  togglePicker(): void {
    this.set({ pickerOpen: !this.state.pickerOpen });
  }

  closePicker(): void {
    this.set({ pickerOpen: false });
  }

  openMessageMenu(x: number, y: number, message: ChatMessage): void {
    this.set({ menu: { x, y, message } });
  }

  /** The menu's corrected position once it has been laid out. */
  placeMenu(x: number, y: number): void {
    const { menu } = this.state;
    if (menu !== null && (menu.x !== x || menu.y !== y)) this.set({ menu: { ...menu, x, y } });
  }

  closeMenu(): void {
    if (this.state.menu !== null) this.set({ menu: null });
  }

  /** Asks for a reason where the menu was; blocks, friend requests and "don't ask again" go at once. */
  askReason(kind: MessageActionKind, message: ChatMessage): void {
    const point = this.state.menu ?? DEFAULT_PROMPT_POINT;
    this.set({ menu: null });
    if (this.state.skipReasons || kind === 'friend' || kind === 'block') {
      this.runAction(kind, message, '');
      return;
    }
    this.set({ reasonText: '', reasonPrompt: { kind, message, x: point.x, y: point.y } });
  }

  setReasonText(text: string): void {
    this.set({ reasonText: text });
  }

  setSkipReasons(skip: boolean): void {
    this.set({ skipReasons: skip });
  }

  /** Also called as an action begins: its prompt has done its work. */
  cancelReason(): void {
    this.set({ reasonPrompt: null, reasonText: '' });
  }

  confirmReason(): void {
    const prompt = this.state.reasonPrompt;
    if (prompt !== null) this.runAction(prompt.kind, prompt.message, this.state.reasonText);
  }
}
