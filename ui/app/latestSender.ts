/**
 * Sends a value to the native side only when it differs from the last one sent, one call at a
 * time; values set while a call is under way collapse into the latest, so two calls never race.
 */
export function makeLatestSender<T>(send: (value: T) => Promise<unknown>) {
  let wanted: { value: T } | null = null;
  let sent: { value: T } | null = null;
  let inFlight = false;

  const pump = async () => {
    if (inFlight) return;
    inFlight = true;
    try {
      while (wanted !== null && (sent === null || !Object.is(wanted.value, sent.value))) {
        sent = wanted;
        await send(wanted.value).catch(() => undefined);
      }
    } finally {
      inFlight = false;
    }
  };

  return {
    set(value: T): Promise<void> {
      wanted = { value };
      return pump();
    },
  };
}
