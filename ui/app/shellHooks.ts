// The main screen's sessions and the state it follows from the desktop and the user's settings.
import { useEffect, useRef, useState } from 'react';
import { useShellChatSession, type ChatSession } from '../chat';
import { friendsApi, useFriendsSession, type FriendsSession } from '../friends';
import { userSettingsApi } from '../settings/settingsServices';
import { tray } from './frame';

/**
 * The friends and chat sessions of one sign-in, wired to each other: friends report into the chat's
 * error line; the chat's menu sends friend requests and asks friends to follow.
 */
export function useShellSessions(toast: (text: string) => void): { chat: ChatSession; friends: FriendsSession } {
  const chatRef = useRef<ChatSession | null>(null);
  const friends = useFriendsSession({ toast, showChatError: (text) => chatRef.current?.showError(text) });
  const chat = useShellChatSession(toast, { sendFriendRequest: friendsApi.sendFriendRequest, follow: friends });
  chatRef.current = chat;
  return { chat, friends };
}

/** Whether the chat panel is open, as the native side reports it; closed until it says otherwise. */
export function useTrayOpen(): boolean {
  const [open, setOpen] = useState(false);
  useEffect(() => {
    let live = true;
    const stop = tray.onState((o) => live && setOpen(o));
    return () => {
      live = false;
      stop.then((s) => s()).catch(() => undefined);
    };
  }, []);
  return open;
}

/**
 * How trending and bookmark clicks open (a new tab or the active one), read from the user's settings
 * at sign-in and then changed by the settings dialog. The same read opens the chat panel when the
 * user asked for it at launch and it is not open already (the browser session navigates the landing
 * page itself).
 */
export function useLaunchSettings(trayOpen: boolean): [trendingNewTab: boolean, setTrendingNewTab: (newTab: boolean) => void] {
  const [trendingNewTab, setTrendingNewTab] = useState(true);
  const trayOpenNow = useRef(trayOpen);
  trayOpenNow.current = trayOpen;
  useEffect(() => {
    let live = true;
    void userSettingsApi.loadUserSettings().then((s) => {
      if (!live) return;
      setTrendingNewTab(s.trendingOpensNewTab);
      if (s.openTrayOnLaunch && !trayOpenNow.current) tray.setOpen(true);
    });
    return () => {
      live = false;
    };
  }, []);
  return [trendingNewTab, setTrendingNewTab];
}
