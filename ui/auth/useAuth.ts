import { createContext, useContext } from 'react';
import type { AuthState } from './authStore';

/** The auth state with its actions, as components read it. */
export interface AuthValue extends AuthState {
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
