import { useEffect, useRef, useState } from 'react';
import { useAuth } from '../../auth/useAuth';
import { desktopBridge } from '../../bridge/desktopBridge';
import { closePairHub } from '../pair/pairChannelHub';
import { friendsApi, logEngagement, openSharedPairHub, pairActions } from '../services';
import { FriendsSession } from '../store/friendsSession';

export interface FriendsSessionOptions {
  toast(text: string): void;
  /** The chat panel's error line. */
  showChatError(text: string): void;
}

/** The friends session of one sign-in; call it once in the main screen. */
export function useFriendsSession(options: FriendsSessionOptions): FriendsSession {
  const latest = useRef(options);
  latest.current = options;
  const { profile } = useAuth();

  const [session] = useState(
    () =>
      new FriendsSession({
        api: friendsApi,
        actions: pairActions,
        openHub: openSharedPairHub,
        closeHub: closePairHub,
        currentUrl: () => desktopBridge.browserCurrentUrl(),
        navigate: (url) => desktopBridge.browserNavigate(url),
        logEngagement,
        toast: (text) => latest.current.toast(text),
        showChatError: (text) => latest.current.showChatError(text),
      }),
  );

  useEffect(() => {
    session.start();
    return () => void session.dispose();
  }, [session]);

  const id = profile?.id ?? null;
  const name = profile?.displayName ?? '';
  useEffect(() => {
    session.setProfile(id === null ? null : { id, displayName: name });
  }, [session, id, name]);

  return session;
}
