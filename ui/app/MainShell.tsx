import { useCallback, useEffect, useMemo, useState } from 'react';
import { BrowserContext, programBrowserDeps, useBrowser, useBrowserSession, useCurrentRoom, useTabNotice } from '../browser';
import { ChatPanel } from '../chat';
import { FriendsPanel, NotificationsModal } from '../friends';
import { useAuth } from '../auth/useAuth';
import { MagnetMount, MessagesMount, PrivateRoomMount } from '../messages';
import { browserVisibility } from './frame';
import { useLaunchSettings, useShellSessions, useTrayOpen } from './shellHooks';
import { anyOverlayOpen, noOverlays, ShellContext, type Overlay, type OverlayFlags, type ShellValue } from './shellState';
import { Toast } from './Toast';
import { makeToastStore } from './toastStore';
import { TopBar } from './TopBar';
import { ProfileModal, UpdateBanner } from '../profile';
import { SettingsModal, TrendingModal } from '../settings';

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
  const trayOpen = useTrayOpen();
  const [trendingNewTab, setTrendingNewTab] = useLaunchSettings(trayOpen);
  const browser = useBrowser();
  const [toasts] = useState(makeToastStore);
  const room = useCurrentRoom();
  const { chat, friends } = useShellSessions(toasts.show);
  const { profile } = useAuth();
  // The conversation the direct-messages dialog opens on (null: the thread list).
  const [dmPartner, setDmPartner] = useState<string | null>(null);
  const openMessages = useCallback(
    (partner: string | null) => {
      friends.markDmRead();
      setDmPartner(partner);
      setOverlays((flags) => ({ ...flags, messages: true }));
    },
    [friends],
  );

  useEffect(() => () => toasts.dispose(), [toasts]);

  const tabNotice = useTabNotice();
  useEffect(() => {
    if (tabNotice !== null) toasts.show(tabNotice);
  }, [tabNotice, toasts]);

  useEffect(() => {
    void browserVisibility.update({ dialogOpen: anyOverlayOpen(overlays) });
  }, [overlays]);

  const setOverlay = useCallback((which: Overlay, open: boolean) => {
    setOverlays((flags) => (flags[which] === open ? flags : { ...flags, [which]: open }));
  }, []);

  const openSite = useCallback(
    (url: string) => {
      if (trendingNewTab) void browser?.tabs.newTab(url);
      else void browser?.page.navigateTo(url);
    },
    [browser, trendingNewTab],
  );

  const value = useMemo<ShellValue>(
    () => ({ room, trayOpen, overlays, setOverlay, showToast: toasts.show }),
    [room, trayOpen, overlays, setOverlay, toasts],
  );

  return (
    <ShellContext.Provider value={value}>
      <div className="shell">
        <UpdateBanner />
        <TopBar chat={chat} friends={friends} onOpenMessages={() => openMessages(null)} />
        <ChatPanel
          session={chat}
          room={room}
          open={trayOpen}
          privateRoom={<PrivateRoomMount chat={chat} friends={friends} room={room} />}
          onMessageAuthor={openMessages}
        />
        {overlays.profile && <ProfileModal onClose={() => setOverlay('profile', false)} friends={<FriendsPanel />} />}
        {overlays.notifications && <NotificationsModal session={friends} onClose={() => setOverlay('notifications', false)} />}
        {overlays.messages && profile !== null && (
          <MessagesMount friends={friends} myId={profile.id} partnerId={dmPartner} onClose={() => setOverlay('messages', false)} />
        )}
        {overlays.magnet && <MagnetMount friends={friends} toast={toasts.show} onClose={() => setOverlay('magnet', false)} />}
        {overlays.settings && (
          <SettingsModal
            onClose={() => setOverlay('settings', false)}
            onLandingPageChange={(url) => void browser?.page.navigateTo(url)}
            onTrendingOpensNewTabChange={setTrendingNewTab}
            onChatTextChange={() => chat.reloadChatText()}
          />
        )}
        {overlays.trending && <TrendingModal onClose={() => setOverlay('trending', false)} onSiteClick={openSite} />}
        <Toast store={toasts} />
      </div>
    </ShellContext.Provider>
  );
}
