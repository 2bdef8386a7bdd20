/** A failure whose message is the backend's own text (or one of ours), shown to the user as is. */
export class BackendError extends Error {
  constructor(message: string, readonly status?: number) {
    super(message);
    this.name = 'BackendError';
  }
}

export function failWith(error: { message: string; status?: number }): never {
  throw new BackendError(error.message, error.status);
}

export function errorText(e: unknown): string {
  if (e instanceof Error) return e.message;
  if (typeof e === 'string') return e;
  if (e && typeof e === 'object' && 'message' in e) return String((e as { message: unknown }).message);
  return String(e);
}
