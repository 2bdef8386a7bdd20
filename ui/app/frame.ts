// The frame's page-wide pieces: the browser-visibility and notice-band senders, the address-rule
// loader, the window's buttons and drag, and the chat panel's opening.
import { backendClient } from '../backend/services';
import { desktopBridge } from '../bridge/desktopBridge';
import { makeVisibilitySender } from './browserVisibility';
import { makeLatestSender } from './latestSender';
import { loadAndInjectUrlRules } from './urlRules';
import { fetchEnabledUrlRules } from './urlRulesApi';

export const browserVisibility = makeVisibilitySender((visible) => desktopBridge.setBrowserVisible(visible));

export const noticeBand = makeLatestSender((height: number) => desktopBridge.setNoticeBand(height));

export const injectUrlRules = () => loadAndInjectUrlRules(fetchEnabledUrlRules(backendClient), desktopBridge);

const logged = (what: string) => (e: unknown) => console.error(`${what} failed:`, e);

export const windowControls = {
  startDragging: () => void desktopBridge.startDragging().catch(() => undefined),
  minimize: () => void desktopBridge.minimizeWindow().catch(logged('minimize')),
  toggleMaximize: () => void desktopBridge.toggleMaximizeWindow().catch(logged('toggleMaximize')),
  close: () => void desktopBridge.closeWindow().catch(logged('close')),
};

/** The chat panel beside the tabs; the native side reports each change with tray-state. */
export const tray = {
  toggle: () => void desktopBridge.toggleTray().catch(() => undefined),
  setOpen: (open: boolean) => void desktopBridge.setTrayOpen(open).catch(() => undefined),
  onState: (handler: (open: boolean) => void) => desktopBridge.onTrayState(handler),
};
