import { useState } from 'react';
import { BookmarksSurface } from './BookmarksSurface';
import { trendPeriods, useTrendingLists, type Surface } from './useTrending';
import './settings.css';
import { ModalFrame } from '../components/ModalFrame';

export interface TrendingModalProps {
  onClose(): void;
  onSiteClick(url: string): void;
}

const SURFACES: ReadonlyArray<{ id: Surface; label: string }> = [
  { id: 'hashtags', label: 'Hashtags' },
  { id: 'sites', label: 'Sites' },
  { id: 'bookmarks', label: 'Bookmarks' },
];

/** Trending hashtags and sites of the whole user base, and this computer's bookmarks. */
export function TrendingModal({ onClose, onSiteClick }: TrendingModalProps) {
  const [surface, setSurface] = useState<Surface>('hashtags');
  const [days, setDays] = useState(7);
  const { hashtags, sites, loading } = useTrendingLists(surface, days);
  const open = (url: string) => {
    onSiteClick(url);
    onClose();
  };

  return (
    <ModalFrame prefix="trends" title="Trending" closeOn="mousedown" onClose={onClose}>
      <div className="trends-surface-tabs">
        {SURFACES.map((s) => (
          <button
            key={s.id}
            type="button"
            className={`trends-surface-tab${surface === s.id ? ' active' : ''}`}
            onClick={() => setSurface(s.id)}
          >
            {s.label}
          </button>
        ))}
      </div>
      {surface !== 'bookmarks' && (
        <div className="trends-tabs">
          {trendPeriods.map((p) => (
            <button key={p.days} type="button" className={`trends-tab${days === p.days ? ' active' : ''}`} onClick={() => setDays(p.days)}>
              {p.label}
            </button>
          ))}
        </div>
      )}
      <div className="trends-body">
        {loading ? (
          <div className="trends-empty">Loading…</div>
        ) : surface === 'bookmarks' ? (
          <BookmarksSurface onOpen={open} />
        ) : surface === 'hashtags' ? (
          hashtags.length === 0 ? (
            <div className="trends-empty">No trending tags yet.</div>
          ) : (
            <ol className="trends-list">
              {hashtags.map((h, i) => (
                <li key={`${i}:${h.tag}`}>
                  <span className="trends-rank">{i + 1}</span>
                  <span className="trends-tag">{`#${h.tag}`}</span>
                  <span className="trends-count">{h.total}</span>
                </li>
              ))}
            </ol>
          )
        ) : sites.length === 0 ? (
          <div className="trends-empty">No trending sites yet.</div>
        ) : (
          <div className="trends-list">
            {sites.map((site, i) => (
              <div key={`${i}:${site.url}`} className="trends-site-row" title={site.url} onClick={() => open(site.url)}>
                <span className="trends-rank">{i + 1}</span>
                <span className="trends-site-label">{site.label}</span>
                <span className="trends-count">{site.total}</span>
              </div>
            ))}
          </div>
        )}
      </div>
    </ModalFrame>
  );
}
