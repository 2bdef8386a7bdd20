// Ids of tabs opened by the user interface (the first tab is always "initial").

export const INITIAL_TAB_ID = 'initial';

export interface IdSources {
  randomUUID?: (() => string) | undefined;
  now: () => number;
  random: () => number;
}

function pageSources(): IdSources {
  const c = globalThis.crypto as Crypto | undefined;
  return {
    randomUUID: typeof c?.randomUUID === 'function' ? () => c.randomUUID() : undefined,
    now: () => Date.now(),
    random: () => Math.random(),
  };
}

/** A random UUID as 32 hex digits, or, without a UUID generator, time and random digits in base 36. */
export function newTabId(sources: IdSources = pageSources()): string {
  if (sources.randomUUID) return sources.randomUUID().replace(/-/g, '').toLowerCase();
  return sources.now().toString(36) + sources.random().toString(36).slice(2);
}
