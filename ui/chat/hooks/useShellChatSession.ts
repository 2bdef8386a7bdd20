import { useAuth } from '../../auth/useAuth';
import { accountApi, backendClient } from '../../backend/services';
import type { ChatSession } from '../store/chatSession';
import { useChatSession, type ChatSessionOptions } from './useChatSession';

/** The main screen's chat session, bound to the signed-in account and the shared backend client. */
export function useShellChatSession(
  toast: (text: string) => void,
  friends: Pick<ChatSessionOptions, 'sendFriendRequest' | 'follow'> = {},
): ChatSession {
  const { profile, isVerified, refreshSession } = useAuth();
  return useChatSession({
    client: backendClient,
    profile,
    isVerified,
    refreshSession,
    resendVerification: () => accountApi.resendVerification(),
    toast,
    ...friends,
  });
}
