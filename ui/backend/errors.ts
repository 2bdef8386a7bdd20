import { refusalOfText } from './sessionRefusals';

export const REVOKED_NOTICE = 'You were signed out because your account was signed in on another device.';
const EXPIRED_AGAIN = 'Your sign-in could not be renewed just now — try again in a moment.';

/**
 * A backend message as the user reads it: a refusal of the session (ended, or expired after the
 * retry) says what happened in plain words, never the backend's own; anything else is unchanged.
 */
export function userText(message: string): string {
  const refusal = refusalOfText(message);
  return refusal === 'ended' ? REVOKED_NOTICE : refusal === 'expired' ? EXPIRED_AGAIN : message;
}

/** A failure whose message is the backend's own text (or one of ours), shown to the user as is. */
export class BackendError extends Error {
  constructor(message: string, readonly status?: number) {
    super(message);
    this.name = 'BackendError';
  }
}

export function failWith(error: { message: string; status?: number }): never {
  throw new BackendError(userText(error.message), error.status);
}

export function errorText(e: unknown): string {
  if (e instanceof Error) return e.message;
  if (typeof e === 'string') return e;
  if (e && typeof e === 'object' && 'message' in e) return String((e as { message: unknown }).message);
  return String(e);
}

/** What a message send says when the backend could not be reached at all (no answer, not a refusal). */
export const MESSAGE_NOT_SENT_OFFLINE = "Can't reach the server — your message was not sent.";

/** What a sign-in screen says in that case (the engine's own "Load failed" is never shown). */
export const SERVER_UNREACHABLE = "Can't reach the server — check your connection and try again.";

/**
 * Whether an action failed without an answer: the client libraries report a fetch that could not
 * be made with status 0 (the authentication client's retryable fetch error), or let fetch's
 * TypeError through.
 */
export function gotNoAnswer(e: unknown): boolean {
  if (e instanceof BackendError) return e.status === 0;
  return e instanceof TypeError || (e instanceof Error && e.name === 'AuthRetryableFetchError');
}

/** What any other send (an invitation, a join request, a notice to a friend) says in that case. */
export const SEND_NOT_ANSWERED = "Couldn't reach the server — try again in a moment.";

/** An error line once the server was heard from again (a live message, a history read): the offline texts no longer hold. */
export function afterServerAnswered(error: string | null): string | null {
  return error === MESSAGE_NOT_SENT_OFFLINE || error === SEND_NOT_ANSWERED ? null : error;
}

/**
 * Whether a backend call got no answer: the client library reports a failed fetch as an error with
 * HTTP status 0, whose text is the engine's own ("TypeError: Load failed", "Failed to fetch").
 */
export function unanswered(outcome: { error: unknown; status?: number }): boolean {
  return outcome.error !== null && outcome.error !== undefined && outcome.status === 0;
}
