// The frame's page-wide pieces: the browser-visibility and notice-band senders and the address-rule
// loader.
import { backendClient } from '../backend/services';
import { desktopBridge } from '../bridge/desktopBridge';
import { makeVisibilitySender } from './browserVisibility';
import { makeLatestSender } from './latestSender';
import { fetchEnabledUrlRules, loadAndInjectUrlRules } from './urlRules';

export const browserVisibility = makeVisibilitySender((visible) => desktopBridge.setBrowserVisible(visible));

export const noticeBand = makeLatestSender((height: number) => desktopBridge.setNoticeBand(height));

export const injectUrlRules = () => loadAndInjectUrlRules(fetchEnabledUrlRules(backendClient), desktopBridge);
