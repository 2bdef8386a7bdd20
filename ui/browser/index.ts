// The browser chrome's public face for the main screen and the interface root.
import './browser.css';

export { AddressBar, EngineChoice } from './AddressBar';
export { BrowserSession, type BrowserSessionDeps } from './browserSession';
export { DownloadToasts } from './DownloadToasts';
export { isChattable } from './pageStore';
export { programBrowserDeps, programDownloadEvents, programSurvivingTabs } from './programDeps';
export { TabStrip } from './TabStrip';
export { BrowserContext, useBrowser, useBrowserSession, useCurrentRoom, usePageState, useTabNotice, useTabState } from './useBrowser';
