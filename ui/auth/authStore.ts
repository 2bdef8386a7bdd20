import type { Profile } from '../backend/profile';
import type { SignOutReason } from '../backend/signOutReason';
import { errorText, REVOKED_NOTICE } from '../backend/errors';
import type { LinkSession } from '../backend/linkSession';
import { createAccount, type SignUpApi, type SignUpForm } from './createAccount';
import { parseDeepLink, type DeepLinkTokens } from './deepLink';

export type AuthStatus = 'loading' | 'signedIn' | 'signedOut';

export const RECOVERING_KEY = 'vorlane:recovering';
export { REVOKED_NOTICE };
/** How long "Password updated" shows before the main screen does. */
export const PASSWORD_UPDATED_NOTE_MS = 900;
export const DAMAGED_NOTICE =
  'Your saved sign-in could not be read (its file is damaged), so you were signed out. Please sign in again.';

/** A sign-in or recovery link waiting for the user's answer; nothing is signed in before it. */
export interface DeepLinkPrompt {
  /** The address of the account the backend says the link's session belongs to. */
  email: string;
  recovery: boolean;
}

/** A link's session, exchanged with the backend and held until the user answers. */
interface HeldLink {
  session: LinkSession;
  recovery: boolean;
}

export interface AuthState {
  status: AuthStatus;
  userId: string | null;
  profile: Profile | null;
  isVerified: boolean;
  isRecovering: boolean;
  /** A recovery set its new password; the main screen follows after a moment. */
  passwordUpdated: boolean;
  signedOutNotice: string | null;
  deepLinkPrompt: DeepLinkPrompt | null;
}

type Unsubscribe = () => void;

/** What the sign-in screens ask of the account; each rejects with the failure the form shows. */
export interface AccountCalls extends SignUpApi {
  signInWithEmail(email: string, password: string): Promise<void>;
  sendPasswordResetCode(email: string): Promise<void>;
  /** Signs in with an e-mailed recovery code. */
  verifyRecoveryCode(email: string, code: string): Promise<void>;
  setNewPassword(password: string): Promise<void>;
  /** Ends every session of the account; this one ends even when the backend cannot be reached. */
  signOutEverywhere(): Promise<void>;
  /** "Log out": as signOutEverywhere, and the sign-in screen shows no notice for it. */
  logOut(): Promise<void>;
}

/** What the store needs from the backend client, the account services and the desktop. */
export interface AuthDeps {
  /** The stored session's user id, or null; rejects when the session cannot be read. */
  storedUserId(): Promise<string | null>;
  onAuthChange(handler: (userId: string | null) => void): Unsubscribe;
  /** Resolves with the new session's user id (null when none resulted); rejects with the failure. */
  setSession(accessToken: string, refreshToken: string): Promise<string | null>;
  /** A fresh session for a link's refresh token and whose it is, as the backend answers; rejects when refused. */
  exchangeLinkToken(refreshToken: string): Promise<LinkSession>;
  refreshSession(): Promise<void>;
  loadMyProfile(): Promise<Profile | null>;
  isVerified(): Promise<boolean>;
  takeSignOutReason(): SignOutReason | null;
  /** Whether the stored session was found unreadable; answered once. */
  takeDamagedSession(): boolean;
  storage: { get(key: string): string | null; set(key: string, value: string): void; remove(key: string): void };
  /** The link that started the program; asked of the desktop once per page load. */
  takePendingDeepLink(): Promise<string | null>;
  listenDeepLinks(handler: (link: string) => void): Promise<() => Promise<void>>;
  /**
   * Calls `recheck` when the verified state may have changed elsewhere (an e-mail link opened on
   * any device): once per session-keeper period and when the window regains the focus.
   */
  watchVerification(recheck: () => void): Unsubscribe;
  account: AccountCalls;
}

const initial: AuthState = {
  status: 'loading',
  userId: null,
  profile: null,
  isVerified: false,
  isRecovering: false,
  passwordUpdated: false,
  signedOutNotice: null,
  deepLinkPrompt: null,
};

// The start link is taken from the desktop once per page load, even when the provider is mounted
// twice (React's development double mount); whichever mount is alive imports it.
let pendingLink: Promise<string | null> | null = null;
let pendingLinkUsed = false;

export function resetPendingLinkForTests(): void {
  pendingLink = null;
  pendingLinkUsed = false;
}

export class AuthStore {
  private state: AuthState = initial;
  private readonly listeners = new Set<() => void>();
  private generation = 0;
  private heldLink: HeldLink | null = null;
  /** Counts the links opened: only the newest one's question is asked. */
  private linksOpened = 0;
  private passwordNoteTimer: ReturnType<typeof setTimeout> | null = null;

  constructor(private readonly deps: AuthDeps) {}

  getState = (): AuthState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  private set(patch: Partial<AuthState>): void {
    this.state = { ...this.state, ...patch };
    for (const l of this.listeners) l();
  }

  /** Runs `apply` with the result only while the start that asked for it is still alive. */
  private alive(gen: number): boolean {
    return gen === this.generation;
  }

  private safeStorage(op: () => void): void {
    try {
      op();
    } catch {
      // Local storage failures are ignored.
    }
  }

  /** Starts the sign-in state; the returned function ends it and drops every answer still to come. */
  start(): () => void {
    const gen = ++this.generation;
    const { deps } = this;

    deps.storedUserId().then(
      (userId) => {
        if (!this.alive(gen)) return;
        if (userId) {
          let recovering = false;
          this.safeStorage(() => (recovering = deps.storage.get(RECOVERING_KEY) === '1'));
          this.signedIn(gen, userId, recovering ? { isRecovering: true } : {});
        } else {
          this.signedOut();
        }
      },
      (e) => {
        if (!this.alive(gen)) return;
        console.error('getSession failed:', errorText(e));
        // Reading an expired session refreshes it; a refused refresh ends it here with its reason.
        this.signedOut();
      },
    );

    const unsubscribeAuth = deps.onAuthChange((userId) => {
      if (!this.alive(gen)) return;
      if (userId) this.signedIn(gen, userId, { signedOutNotice: null });
      else this.signedOut();
    });

    let unlisten: (() => Promise<void>) | null = null;
    let ended = false;
    deps
      .listenDeepLinks((link) => {
        if (this.alive(gen)) this.importDeepLink(gen, link);
      })
      .then((stop) => {
        if (ended) void stop().catch(() => undefined);
        else unlisten = stop;
      })
      .catch(() => undefined);

    if (!pendingLink) pendingLink = deps.takePendingDeepLink().catch(() => null);
    void pendingLink.then((link) => {
      if (!this.alive(gen) || pendingLinkUsed || !link) return;
      pendingLinkUsed = true;
      this.importDeepLink(gen, link);
    });

    const stopWatch = deps.watchVerification(() => void this.recheckVerified(gen));

    return () => {
      ended = true;
      if (this.alive(gen)) this.generation++;
      this.endPasswordNote();
      unsubscribeAuth();
      stopWatch();
      if (unlisten) void unlisten().catch(() => undefined);
    };
  }

  private signedIn(gen: number, userId: string, patch: Partial<AuthState>): void {
    const changedUser = this.state.userId !== userId;
    this.set({ ...patch, status: 'signedIn', userId, ...(changedUser ? { profile: null } : {}) });
    this.checkVerified(gen);
    void this.loadProfile(gen);
  }

  private signedOut(): void {
    const reason = this.deps.takeSignOutReason();
    const damaged = this.deps.takeDamagedSession();
    this.endPasswordNote();
    this.safeStorage(() => this.deps.storage.remove(RECOVERING_KEY));
    this.set({
      status: 'signedOut',
      userId: null,
      profile: null,
      isVerified: false,
      isRecovering: false,
      passwordUpdated: false,
      ...(reason === 'revoked' ? { signedOutNotice: REVOKED_NOTICE } : damaged ? { signedOutNotice: DAMAGED_NOTICE } : {}),
    });
  }

  private checkVerified(gen: number): void {
    this.deps.isVerified().then(
      (v) => this.alive(gen) && this.set({ isVerified: v }),
      () => this.alive(gen) && this.set({ isVerified: false }),
    );
  }

  /**
   * Picks up a verification made elsewhere. Only a "yes" is taken: a failed check answers "no", and
   * that must not turn a verified badge back while the backend cannot be reached.
   */
  private async recheckVerified(gen: number): Promise<void> {
    if (!this.alive(gen) || this.state.status !== 'signedIn' || this.state.isVerified) return;
    const userId = this.state.userId;
    const verified = await this.deps.isVerified().catch(() => false);
    if (verified && this.alive(gen) && this.state.userId === userId && !this.state.isVerified) this.set({ isVerified: true });
  }

  private async loadProfile(gen: number): Promise<void> {
    try {
      const profile = await this.deps.loadMyProfile();
      if (this.alive(gen)) this.set({ profile });
    } catch (e) {
      if (!this.alive(gen)) return;
      console.error('loadMyProfile failed:', e);
      this.set({ profile: null });
    }
  }

  /**
   * Asks before a `vorlane:` link signs anyone in: any program, page or e-mail can open such a link,
   * signed in or not. The question names the account of the session the backend gives for the link's
   * refresh token, and that session is the one applied; the link's own access token is never trusted.
   */
  private importDeepLink(gen: number, link: string): void {
    let tokens: DeepLinkTokens | null;
    try {
      tokens = parseDeepLink(link);
    } catch (e) {
      // The parser's message may quote the link, and links carry tokens: log only the kind of error.
      console.error('deep-link parse failed:', e instanceof Error ? e.name : 'error');
      return;
    }
    if (!tokens || !this.alive(gen)) return;
    const opened = ++this.linksOpened;
    const recovery = tokens.type === 'recovery';
    this.deps.exchangeLinkToken(tokens.refreshToken).then(
      (session) => {
        if (!this.alive(gen) || opened !== this.linksOpened) return;
        this.heldLink = { session, recovery };
        this.set({ deepLinkPrompt: { email: session.email, recovery } });
      },
      (e) => console.error('deep-link session refused:', errorText(e)),
    );
  }

  private async applyLink(gen: number, link: HeldLink): Promise<void> {
    const { session, recovery } = link;
    const wasRecovering = this.state.isRecovering;
    // Recovery begins before the session is set, so the new session never shows the main screen.
    if (recovery) this.beginRecovery();
    let userId: string | null;
    try {
      userId = await this.deps.setSession(session.accessToken, session.refreshToken);
    } catch (e) {
      console.error('setSession from deep-link:', errorText(e));
      if (recovery && !wasRecovering && this.alive(gen)) this.clearRecovery();
      return;
    }
    if (!this.alive(gen)) return;
    if (userId) this.signedIn(gen, userId, { signedOutNotice: null });
    else if (recovery && !wasRecovering) this.clearRecovery();
  }

  confirmDeepLink = (): void => {
    const link = this.heldLink;
    this.heldLink = null;
    this.set({ deepLinkPrompt: null });
    if (link) void this.applyLink(this.generation, link);
  };

  dismissDeepLink = (): void => {
    this.heldLink = null;
    this.set({ deepLinkPrompt: null });
  };

  beginRecovery = (): void => {
    this.safeStorage(() => this.deps.storage.set(RECOVERING_KEY, '1'));
    this.set({ isRecovering: true });
  };

  clearRecovery = (): void => {
    this.safeStorage(() => this.deps.storage.remove(RECOVERING_KEY));
    this.endPasswordNote();
    this.set({ isRecovering: false, passwordUpdated: false });
  };

  private endPasswordNote(): void {
    if (this.passwordNoteTimer !== null) clearTimeout(this.passwordNoteTimer);
    this.passwordNoteTimer = null;
  }

  signIn = (email: string, password: string): Promise<void> => {
    this.clearSignedOutNotice();
    return this.deps.account.signInWithEmail(email, password);
  };

  createAccount = (form: SignUpForm): Promise<void> => createAccount(this.deps.account, form);

  sendPasswordResetCode = (email: string): Promise<void> => this.deps.account.sendPasswordResetCode(email);

  /** Recovery begins first, so the session the code gives shows the set-password screen, never the main one. */
  verifyRecoveryCode = async (email: string, code: string): Promise<void> => {
    this.beginRecovery();
    try {
      await this.deps.account.verifyRecoveryCode(email, code);
    } catch (e) {
      this.clearRecovery();
      throw e;
    }
  };

  /** Sets the recovering account's password; "Password updated" shows a moment, then the main screen. */
  setNewPassword = async (password: string): Promise<void> => {
    const gen = this.generation;
    await this.deps.account.setNewPassword(password);
    if (!this.alive(gen)) return;
    this.set({ passwordUpdated: true });
    this.endPasswordNote();
    this.passwordNoteTimer = setTimeout(() => {
      this.passwordNoteTimer = null;
      this.clearRecovery();
    }, PASSWORD_UPDATED_NOTE_MS);
  };

  logOut = (): Promise<void> => this.deps.account.logOut();

  /** Leaves a recovery by signing out; when even that fails, the recovery ends here. */
  cancelRecovery = async (): Promise<void> => {
    try {
      await this.deps.account.signOutEverywhere();
    } catch {
      this.clearRecovery();
    }
  };

  refreshProfile = (): Promise<void> => this.loadProfile(this.generation);

  refreshSession = async (): Promise<boolean> => {
    const gen = this.generation;
    await this.deps.refreshSession().catch(() => undefined);
    const verified = await this.deps.isVerified().catch(() => false);
    if (this.alive(gen)) this.set({ isVerified: verified });
    return verified;
  };

  clearSignedOutNotice = (): void => {
    if (this.state.signedOutNotice !== null) this.set({ signedOutNotice: null });
  };
}
