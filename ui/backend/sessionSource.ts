import type { BackendClient } from './client';
import type { SessionSource } from './sessionKeeper';

export function clientSessionSource(client: BackendClient): SessionSource {
  return {
    async currentExpiresAt() {
      const { data } = await client.auth.getSession();
      return data.session?.expires_at;
    },
    async refresh() {
      const { error } = await client.auth.refreshSession();
      if (!error) return null;
      return typeof error.status === 'number' ? error.status : 0;
    },
    async signOut() {
      await client.auth.signOut();
    },
  };
}
