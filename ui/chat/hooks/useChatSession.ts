import { useEffect, useRef, useState } from 'react';
import type { SupabaseClient } from '@supabase/supabase-js';
import { createRoomChatApi } from '../api/roomChatApi';
import { channelRegistryFor } from '../../realtime/registryFor';
import { ChatSession, type FollowActions } from '../store/chatSession';
import type { ChatProfile } from '../store/chatState';

export interface ChatSessionOptions {
  /** The shared backend client, signed in as the current user. */
  client: SupabaseClient;
  profile: ChatProfile | null;
  isVerified: boolean;
  refreshSession(): Promise<boolean>;
  resendVerification(): Promise<void>;
  toast(text: string): void;
  sendFriendRequest?: (userId: string, sourceRoomHash: string | null) => Promise<void>;
  follow?: FollowActions;
}

/**
 * The chat of one sign-in. Call it once in the main screen, which lives exactly one sign-in;
 * pass the result to ChatPanel and ProfilePill.
 */
export function useChatSession(options: ChatSessionOptions): ChatSession {
  const latest = useRef(options);
  latest.current = options;

  const [session] = useState(
    () =>
      new ChatSession({
        api: createRoomChatApi(options.client, channelRegistryFor(options.client)),
        refreshSession: () => latest.current.refreshSession(),
        resendVerification: () => latest.current.resendVerification(),
        toast: (text) => latest.current.toast(text),
        ...(options.sendFriendRequest
          ? { sendFriendRequest: (id: string, room: string | null) => latest.current.sendFriendRequest?.(id, room) ?? Promise.resolve() }
          : {}),
        ...(options.follow
          ? {
              follow: {
                inviteToJoinMe: (author) => latest.current.follow?.inviteToJoinMe(author) ?? Promise.resolve(),
                requestToJoinThem: (author) => latest.current.follow?.requestToJoinThem(author) ?? Promise.resolve(),
              } satisfies FollowActions,
            }
          : {}),
      }),
  );

  useEffect(() => {
    session.start();
    return () => session.dispose();
  }, [session]);

  useEffect(() => {
    session.setIdentity(options.profile, options.isVerified);
  }, [session, options.profile, options.isVerified]);

  return session;
}
