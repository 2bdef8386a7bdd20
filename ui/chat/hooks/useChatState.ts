import { useSyncExternalStore } from 'react';
import type { ChatSession } from '../store/chatSession';
import type { ChatState } from '../store/chatState';

export function useChatState(session: ChatSession): ChatState {
  return useSyncExternalStore(session.subscribe, session.getSnapshot, session.getSnapshot);
}
