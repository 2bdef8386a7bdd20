// The browser chrome wired to the program: the desktop bridge, the backend and the page's storage.
import { backendClient } from '../backend/services';
import { desktopBridge } from '../bridge/desktopBridge';
import { nativeBridge } from '../bridge/nativeBridge';
import { userSettingsApi } from '../settings/settingsServices';
import { defaultLandingPage } from '../settings/userSettingsApi';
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

/** The download events for the notices at the interface's root. */
export const programDownloadEvents = nativeBridge;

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
