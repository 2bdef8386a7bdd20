// The frame's page-wide pieces: the browser-visibility sender and the address-rule loader.
import { backendClient } from '../backend/services';
import { desktopBridge } from '../bridge/desktopBridge';
import { makeVisibilitySender } from './browserVisibility';
import { fetchEnabledUrlRules, loadAndInjectUrlRules } from './urlRules';

export const browserVisibility = makeVisibilitySender((visible) => desktopBridge.setBrowserVisible(visible));

export const injectUrlRules = () => loadAndInjectUrlRules(fetchEnabledUrlRules(backendClient), desktopBridge);
