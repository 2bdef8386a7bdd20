import { useCallback, useEffect, useMemo, useState } from 'react';
import { userSettingsApi } from '../backend/services';
import { BrowserContext, programBrowserDeps, useBrowserSession, useCurrentRoom } from '../browser';
import { desktopBridge } from '../bridge/desktopBridge';
import { ChatPanel, useShellChatSession } from '../chat';
import { browserVisibility } from './frame';
import { ProfileOverlay } from './ProfileOverlay';
import { anyOverlayOpen, noOverlays, ShellContext, type Overlay, type OverlayFlags, type ShellValue } from './shellState';
import { Toast } from './Toast';
import { makeToastStore } from './toastStore';
import { TopBar } from './TopBar';

/** The main screen; made afresh at each sign-in. The browser session keeps the tabs and the room. */
export function MainShell() {
  const browser = useBrowserSession(programBrowserDeps);
  return (
    <BrowserContext.Provider value={browser}>
      <ShellFrame />
    </BrowserContext.Provider>
  );
}

function ShellFrame() {
  const [overlays, setOverlays] = useState<OverlayFlags>(noOverlays);
  const [trayOpen, setTrayOpen] = useState(false);
  const [toasts] = useState(makeToastStore);
  const room = useCurrentRoom();
  const chat = useShellChatSession(toasts.show);

  useEffect(() => () => toasts.dispose(), [toasts]);

  useEffect(() => {
    void browserVisibility.update({ dialogOpen: anyOverlayOpen(overlays) });
  }, [overlays]);

  useEffect(() => {
    let live = true;
    const stop = desktopBridge.onTrayState((open) => live && setTrayOpen(open));
    return () => {
      live = false;
      stop.then((s) => s()).catch(() => undefined);
    };
  }, []);

  // The chat panel opens at sign-in when the user asked for it (the browser session navigates the
  // landing page itself).
  useEffect(() => {
    let live = true;
    void userSettingsApi.loadUserSettings().then((s) => {
      if (live && s.openTrayOnLaunch) desktopBridge.setTrayOpen(true).catch(() => undefined);
    });
    return () => {
      live = false;
    };
  }, []);

  const setOverlay = useCallback((which: Overlay, open: boolean) => {
    setOverlays((flags) => (flags[which] === open ? flags : { ...flags, [which]: open }));
  }, []);

  const value = useMemo<ShellValue>(
    () => ({ room, trayOpen, overlays, setOverlay, showToast: toasts.show }),
    [room, trayOpen, overlays, setOverlay, toasts],
  );

  return (
    <ShellContext.Provider value={value}>
      <div className="shell">
        <TopBar chat={chat} />
        <ChatPanel session={chat} room={room} open={trayOpen} />
        {overlays.profile && <ProfileOverlay onClose={() => setOverlay('profile', false)} />}
        <Toast store={toasts} />
      </div>
    </ShellContext.Provider>
  );
}
