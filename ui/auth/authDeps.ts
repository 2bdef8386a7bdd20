import type { AccountApi } from '../backend/accountApi';
import { sessionStore, type BackendClient } from '../backend/client';
import { backendKey, backendUrl } from '../backend/config';
import { failWith } from '../backend/errors';
import { exchangeLinkToken } from '../backend/linkSession';
import { SESSION_TICK_MS } from '../backend/sessionKeeper';
import { signOutEverywhere } from '../backend/signOut';
import { takeSignOutReason } from '../backend/signOutReason';
import { onDeepLink, takePendingDeepLink } from '../bridge/desktopBridge';
import type { AuthDeps } from './authStore';

export function backendAuthDeps(client: BackendClient, account: AccountApi): AuthDeps {
  const auth = client.auth;
  return {
    async storedUserId() {
      const { data, error } = await auth.getSession();
      if (error) failWith(error);
      return data.session?.user.id ?? null;
    },
    onAuthChange(handler) {
      const { data } = auth.onAuthStateChange((_event, session) => handler(session?.user.id ?? null));
      return () => data.subscription.unsubscribe();
    },
    async setSession(accessToken, refreshToken) {
      const { data, error } = await auth.setSession({ access_token: accessToken, refresh_token: refreshToken });
      if (error) failWith(error);
      return data.session?.user.id ?? null;
    },
    exchangeLinkToken: (refreshToken) => exchangeLinkToken(backendUrl, backendKey, refreshToken),
    async refreshSession() {
      await auth.refreshSession();
    },
    loadMyProfile: () => account.loadMyProfile(),
    isVerified: () => account.isVerified(),
    takeSignOutReason,
    takeDamagedSession: () => sessionStore?.takeDamaged() ?? false,
    storage: {
      get: (key) => window.localStorage.getItem(key),
      set: (key, value) => window.localStorage.setItem(key, value),
      remove: (key) => window.localStorage.removeItem(key),
    },
    takePendingDeepLink,
    listenDeepLinks: onDeepLink,
    watchVerification(recheck) {
      const timer = setInterval(recheck, SESSION_TICK_MS);
      window.addEventListener('focus', recheck);
      return () => {
        clearInterval(timer);
        window.removeEventListener('focus', recheck);
      };
    },
    account: { ...account, signOutEverywhere: () => signOutEverywhere(client) },
  };
}
