// What the whole user base is doing, counted by the backend. Reads never fail: any failure is an empty list.
import type { BackendClient } from '../backend/client';

export interface TrendingHashtag {
  tag: string;
  total: number;
}

export interface TrendingSite {
  label: string;
  url: string;
  total: number;
}

const total = (v: unknown): number => {
  const n = Number(v ?? 0);
  return Number.isFinite(n) ? n : 0;
};

export function makeTrendingApi(client: BackendClient) {
  async function rowsOf(procedure: string, days: number, limit: number): Promise<Record<string, unknown>[]> {
    try {
      const { data, error } = await client.rpc(procedure, { p_days: days, p_limit: limit });
      if (error || !Array.isArray(data)) return [];
      return data.filter((r): r is Record<string, unknown> => typeof r === 'object' && r !== null);
    } catch {
      return [];
    }
  }

  return {
    async trendingHashtags(days: number, limit: number): Promise<TrendingHashtag[]> {
      return (await rowsOf('trending_hashtags', days, limit)).map((r) => ({ tag: String(r.tag ?? ''), total: total(r.total) }));
    },
    async trendingSites(days: number, limit: number): Promise<TrendingSite[]> {
      return (await rowsOf('trending_sites', days, limit)).map((r) => ({
        label: String(r.label ?? ''),
        url: String(r.url ?? ''),
        total: total(r.total),
      }));
    },
  };
}

export type TrendingApi = ReturnType<typeof makeTrendingApi>;
