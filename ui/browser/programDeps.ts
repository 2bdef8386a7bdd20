// The browser chrome wired to the program: the desktop bridge, the backend and the page's storage.
import { backendClient, userSettingsApi } from '../backend/services';
import { desktopBridge } from '../bridge/desktopBridge';
import { nativeBridge } from '../bridge/nativeBridge';
import { defaultLandingPage } from '../settings/userSettings';
import type { BrowserSessionDeps } from './browserSession';
import { makeSurvivingTabs } from './survivingTabs';
import { makeTabSettings } from './tabSettingsApi';

function pageStorage(): Storage | null {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

/** One per page: what the native side kept when this page replaced one whose web process ended. */
export const programSurvivingTabs = makeSurvivingTabs(desktopBridge);

export function programBrowserDeps(): BrowserSessionDeps {
  return {
    native: desktopBridge,
    ipc: nativeBridge(),
    settings: makeTabSettings(backendClient, (key, value) => userSettingsApi.saveUserSetting(key, value)),
    defaultLandingPage,
    landingPage: async () => (await userSettingsApi.loadUserSettings()).landingPage,
    storage: pageStorage(),
    keyTarget: window,
    survivingTabs: programSurvivingTabs,
  };
}
