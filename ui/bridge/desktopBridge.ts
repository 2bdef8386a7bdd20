import { nativeBridge, type NativeBridge, type Unlisten } from './nativeBridge';
import type { DownloadStarted, RoomInfo, SurvivingTabs, TabLoading, TabNavigated, UrlRule } from './types';

const WINDOW = 'main';

/** Wrappers of the native commands and events the screens use. Failures pass through unchanged. */
export function makeDesktopBridge(bridge: () => NativeBridge) {
  const call = <T>(cmd: string, args?: Record<string, unknown>) => bridge().invoke<T>(cmd, args);
  const on =
    <T>(event: string) =>
    (handler: (payload: T) => void): Promise<Unlisten> =>
      bridge().listen<T>(event, handler);

  return {
    getCurrentRoom: () => call<RoomInfo>('get_current_room'),
    resyncRoom: () => call<RoomInfo>('resync_room'),
    toggleTray: () => call<boolean>('toggle_tray'),
    setTrayOpen: (open: boolean) => call<boolean>('set_tray_open', { open }),
    // The height the interface keeps free below the tabs for its toasts and download notices.
    setNoticeBand: (height: number) => call<null>('set_notice_band', { height }),
    browserNavigate: (url: string) => call<void>('browser_navigate', { url }),
    browserReload: () => call<void>('browser_reload'),
    browserBack: () => call<void>('browser_back'),
    browserForward: () => call<void>('browser_forward'),
    browserStop: () => call<void>('browser_stop'),
    browserCurrentUrl: () => call<string>('browser_current_url'),
    setUrlRules: (rules: readonly UrlRule[]) =>
      call<void>('set_url_rules', {
        rules: rules.map((r) => ({
          kind: r.kind,
          match_type: r.matchType,
          pattern: r.pattern,
          scope: r.scope,
          domain: r.domain,
        })),
      }),
    setBrowserVisible: (visible: boolean) => call<void>('set_browser_visible', { visible }),
    tabCreate: (tabId: string, url: string) => call<void>('tab_create', { tabId, url }),
    tabClose: (tabId: string) => call<void>('tab_close', { tabId }),
    tabSwitch: (tabId: string) => call<void>('tab_switch', { tabId }),
    takeSurvivingTabs: () => call<SurvivingTabs | null>('take_surviving_tabs'),

    onRoomChanged: on<RoomInfo>('room-changed'),
    onTrayState: on<boolean>('tray-state'),
    onTabNavigated: on<TabNavigated>('tab-navigated'),
    onTabLoading: on<TabLoading>('tab-loading'),
    onDownloadStarted: on<DownloadStarted>('download-started'),

    minimizeWindow: () => call<null>('plugin:window|minimize', { label: WINDOW }),
    toggleMaximizeWindow: () => call<null>('plugin:window|toggle_maximize', { label: WINDOW }),
    closeWindow: () => call<null>('plugin:window|close', { label: WINDOW }),
    // WebKitGTK ignores -webkit-app-region, so a press on the drag area asks the shell to start a
    // window-manager move.
    startDragging: () => call<null>('plugin:window|start_dragging', { label: WINDOW }),
  };
}

export type DesktopBridge = ReturnType<typeof makeDesktopBridge>;

export const desktopBridge: DesktopBridge = makeDesktopBridge(nativeBridge);

/** Calls that bypass DesktopBridge: the pending start link and the deep-link event. */
export const takePendingDeepLink = () => nativeBridge().invoke<string | null>('take_pending_deep_link');
export const onDeepLink = (handler: (url: string) => void) => nativeBridge().listen<string>('deep-link', handler);
