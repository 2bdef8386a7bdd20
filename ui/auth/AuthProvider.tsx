import { useEffect, useMemo, useState, useSyncExternalStore, type ReactNode } from 'react';
import { AuthStore, type AuthDeps } from './authStore';
import { AuthContext, type AuthValue } from './useAuth';

export function AuthProvider({ deps, children }: { deps: AuthDeps; children: ReactNode }) {
  const [store] = useState(() => new AuthStore(deps));
  useEffect(() => store.start(), [store]);
  const state = useSyncExternalStore(store.subscribe, store.getState);
  const value = useMemo<AuthValue>(
    () => ({
      ...state,
      clearRecovery: store.clearRecovery,
      refreshProfile: store.refreshProfile,
      refreshSession: store.refreshSession,
      confirmDeepLink: store.confirmDeepLink,
      dismissDeepLink: store.dismissDeepLink,
      signIn: store.signIn,
      createAccount: store.createAccount,
      sendPasswordResetCode: store.sendPasswordResetCode,
      verifyRecoveryCode: store.verifyRecoveryCode,
      setNewPassword: store.setNewPassword,
      cancelRecovery: store.cancelRecovery,
      logOut: store.logOut,
    }),
    [state, store],
  );
  return <AuthContext.Provider value={value}>{children}</AuthContext.Provider>;
}
