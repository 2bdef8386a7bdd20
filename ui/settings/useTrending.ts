// The trending modal's lists for one opening; an answer for a surface or period left already is dropped.
import { useEffect, useRef, useState } from 'react';
import { trendingServices } from './settingsServices';
import type { TrendingHashtag, TrendingSite } from './trendingApi';

export type Surface = 'hashtags' | 'sites' | 'bookmarks';

export const trendPeriods: ReadonlyArray<{ label: string; days: number }> = [
  { label: '24h', days: 1 },
  { label: '7 days', days: 7 },
  { label: 'All time', days: 0 },
];

export const TRENDING_LIMIT = 25;

export function useTrendingLists(surface: Surface, days: number) {
  const api = trendingServices();
  const [hashtags, setHashtags] = useState<readonly TrendingHashtag[]>([]);
  const [sites, setSites] = useState<readonly TrendingSite[]>([]);
  // The request whose answer is on screen; loading lasts until the current one's has arrived.
  const [shown, setShown] = useState('');
  const request = useRef('');
  const key = `${surface}:${days}`;

  useEffect(() => {
    request.current = key;
    if (surface === 'bookmarks') return;
    const current = () => request.current === key;
    if (surface === 'hashtags') {
      void api.trendingHashtags(days, TRENDING_LIMIT).then((list) => {
        if (!current()) return;
        setHashtags(list);
        setShown(key);
      });
    } else {
      void api.trendingSites(days, TRENDING_LIMIT).then((list) => {
        if (!current()) return;
        setSites(list);
        setShown(key);
      });
    }
    return () => {
      // A closed modal or a newer request makes this answer stale.
      if (current()) request.current = '';
    };
  }, [api, surface, days, key]);

  return { hashtags, sites, loading: surface !== 'bookmarks' && shown !== key };
}
