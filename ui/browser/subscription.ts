import type { Unlisten } from './ports';

/**
 * Starts a subscription and answers a synchronous disposer. A subscription that is still being set up
 * when disposed is ended as soon as it is in place, so no handler outlives its owner.
 */
export function subscribe(start: () => Promise<Unlisten>): () => void {
  let ended = false;
  let unlisten: Unlisten | null = null;
  const end = (fn: Unlisten) => {
    Promise.resolve()
      .then(fn)
      .catch(() => {});
  };
  start().then(
    (fn) => {
      if (ended) end(fn);
      else unlisten = fn;
    },
    // Outside the shell there is nothing to subscribe to; the owner works without events.
    () => {},
  );
  return () => {
    if (ended) return;
    ended = true;
    if (unlisten) end(unlisten);
  };
}
