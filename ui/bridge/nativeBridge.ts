// The page-facing API that the desktop shell installs before any of our scripts run. Every native
// call of the interface goes through this one adapter, so a different shell means changing one file.

export type Unlisten = () => Promise<void>;

export interface NativeBridge {
  invoke<T = unknown>(cmd: string, args?: Record<string, unknown>): Promise<T>;
  listen<T = unknown>(event: string, handler: (payload: T) => void): Promise<Unlisten>;
}

declare global {
  interface Window {
    __VORLANE__?: NativeBridge;
  }
}

const missing = 'desktop bridge not available';

// Outside the desktop shell (a plain browser) every call rejects instead of throwing at import time.
const absent: NativeBridge = {
  invoke: () => Promise.reject(missing),
  listen: () => Promise.reject(missing),
};

export function nativeBridge(): NativeBridge {
  return (typeof window !== 'undefined' && window.__VORLANE__) || absent;
}
