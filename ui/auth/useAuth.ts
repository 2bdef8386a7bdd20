import { createContext, useContext } from 'react';
import type { Profile } from '../backend/profile';
import type { AuthStatus, DeepLinkPrompt } from './authStore';

export interface AuthValue {
  status: AuthStatus;
  userId: string | null;
  profile: Profile | null;
  isVerified: boolean;
  isRecovering: boolean;
  signedOutNotice: string | null;
  deepLinkPrompt: DeepLinkPrompt | null;
  clearRecovery(): void;
  beginRecovery(): void;
  refreshProfile(): Promise<void>;
  refreshSession(): Promise<boolean>;
  clearSignedOutNotice(): void;
  confirmDeepLink(): void;
  dismissDeepLink(): void;
}

export const AuthContext = createContext<AuthValue | null>(null);

export function useAuth(): AuthValue {
  const value = useContext(AuthContext);
  if (!value) throw new Error('useAuth must be used within <AuthProvider>');
  return value;
}
