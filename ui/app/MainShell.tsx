import { useCallback, useEffect, useMemo, useState } from 'react';
import { userSettingsApi } from '../backend/services';
import { desktopBridge } from '../bridge/desktopBridge';
import type { RoomInfo } from '../bridge/types';
import { browserVisibility } from './frame';
import { ProfileOverlay } from './ProfileOverlay';
import { anyOverlayOpen, noOverlays, ShellContext, type Overlay, type OverlayFlags, type ShellValue } from './shellState';
import { Toast } from './Toast';
import { makeToastStore } from './toastStore';
import { TopBar } from './TopBar';

/** The main screen's frame; made afresh at each sign-in. */
export function MainShell() {
  const [overlays, setOverlays] = useState<OverlayFlags>(noOverlays);
  const [room, setRoom] = useState<RoomInfo | null>(null);
  const [trayOpen, setTrayOpen] = useState(false);
  const [toasts] = useState(makeToastStore);

  useEffect(() => () => toasts.dispose(), [toasts]);

  useEffect(() => {
    void browserVisibility.update({ dialogOpen: anyOverlayOpen(overlays) });
  }, [overlays]);

  useEffect(() => {
    let live = true;
    const stops: Array<Promise<() => Promise<void>>> = [
      desktopBridge.onRoomChanged((info) => live && setRoom(info)),
      desktopBridge.onTrayState((open) => live && setTrayOpen(open)),
    ];
    desktopBridge.getCurrentRoom().then(
      (info) => live && setRoom(info),
      (e) => console.error('getCurrentRoom failed:', e),
    );
    return () => {
      live = false;
      for (const stop of stops) stop.then((s) => s()).catch(() => undefined);
    };
  }, []);

  // The user's settings apply once per sign-in: the landing page, and the chat panel if asked for.
  useEffect(() => {
    let live = true;
    void userSettingsApi.loadUserSettings().then((s) => {
      if (!live) return;
      desktopBridge.browserNavigate(s.landingPage).catch(() => undefined);
      if (s.openTrayOnLaunch) desktopBridge.setTrayOpen(true).catch(() => undefined);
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
        <TopBar />
        {overlays.profile && <ProfileOverlay onClose={() => setOverlay('profile', false)} />}
        <Toast store={toasts} />
      </div>
    </ShellContext.Provider>
  );
}
