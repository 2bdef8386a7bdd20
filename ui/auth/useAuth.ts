import { createContext, useContext } from 'react';
import type { AuthState } from './authStore';
import type { SignUpForm } from './createAccount';

/** The auth state with its actions, as components read it. */
export interface AuthValue extends AuthState {
  clearRecovery(): void;
  refreshProfile(): Promise<void>;
  refreshSession(): Promise<boolean>;
  confirmDeepLink(): void;
  dismissDeepLink(): void;
  signIn(email: string, password: string): Promise<void>;
  createAccount(form: SignUpForm): Promise<void>;
  sendPasswordResetCode(email: string): Promise<void>;
  verifyRecoveryCode(email: string, code: string): Promise<void>;
  setNewPassword(password: string): Promise<void>;
  cancelRecovery(): Promise<void>;
  logOut(): Promise<void>;
}

export const AuthContext = createContext<AuthValue | null>(null);

export function useAuth(): AuthValue {
  const value = useContext(AuthContext);
  if (!value) throw new Error('useAuth must be used within <AuthProvider>');
  return value;
}
