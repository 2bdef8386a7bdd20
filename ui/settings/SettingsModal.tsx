import { MyEmotesSection } from '../chat';
import type { SettingsCallbacks } from './settingsDialogStore';
import { useSettingsDialog, type DialogView } from './useSettingsDialog';
import './settings.css';
import { ModalFrame } from '../components/ModalFrame';

export interface SettingsModalProps extends SettingsCallbacks {
  onClose(): void;
}

/** The user's settings; made afresh at each opening. */
export function SettingsModal({ onClose, ...callbacks }: SettingsModalProps) {
  const s = useSettingsDialog(callbacks);
  return (
    <ModalFrame prefix="set" title="Settings" closeOn="mousedown" onClose={onClose}>
      <div className="set-body">
        {s.error && <div className="pp-banner err">{s.error}</div>}
        {s.notice && <div className="pp-banner ok">{s.notice}</div>}
        <LandingPageSection s={s} />
        <section className="set-section">
          <h3>On launch</h3>
          <label className="set-check">
            <input type="checkbox" checked={s.openTray} disabled={s.loading} onChange={(e) => void s.setOpenTray(e.target.checked)} />
            Open the chat tray automatically
          </label>
        </section>
        <DownloadsSection s={s} />
        <section className="set-section">
          <h3>Trending</h3>
          <label className="set-check">
            <input
              type="checkbox"
              checked={s.trendingNewTab}
              disabled={s.loading}
              onChange={(e) => void s.setTrendingNewTab(e.target.checked)}
            />
            Clicking a trending site opens a new tab
          </label>
          <p className="set-note">When off, clicks navigate the active tab instead.</p>
        </section>
        <WordFilterSection s={s} />
        <MyEmotesSection store={s.emotes} />
      </div>
    </ModalFrame>
  );
}

function LandingPageSection({ s }: { s: DialogView }) {
  return (
    <section className="set-section">
      <h3>Default landing page</h3>
      <p className="set-note">The page the browser opens when you launch Vorlane.</p>
      <div className="set-row">
        <input
          type="text"
          aria-label="Default landing page"
          placeholder={s.defaultLandingPage}
          value={s.landingField}
          disabled={s.loading}
          onChange={(e) => s.setLandingField(e.target.value)}
          onKeyDown={(e) => e.key === 'Enter' && void s.saveLandingPage()}
        />
        <button type="button" disabled={s.loading} onClick={() => void s.saveLandingPage()}>
          Save
        </button>
      </div>
    </section>
  );
}

function DownloadsSection({ s }: { s: DialogView }) {
  return (
    <section className="set-section">
      <h3>Downloads</h3>
      <p className="set-note">Where files you download in the browser are saved. By default they go to your system Downloads folder.</p>
      <div className="set-row">
        <button type="button" onClick={() => void s.chooseFolder()}>
          Choose folder…
        </button>
        {s.downloadDir !== null && (
          <button type="button" onClick={() => void s.resetFolder()}>
            Use Downloads (default)
          </button>
        )}
      </div>
      <p className="set-note set-download-dir">
        Saving to: <b>{s.downloadDir ?? 'Downloads (default)'}</b>
      </p>
    </section>
  );
}

function WordFilterSection({ s }: { s: DialogView }) {
  return (
    <section className="set-section">
      <h3>My word filter</h3>
      <p className="set-note">Words you add are masked in chat for you only. This doesn't hide messages from anyone else.</p>
      <div className="set-row">
        <input
          type="text"
          aria-label="Filter word"
          placeholder="add a word…"
          value={s.wordField}
          disabled={s.loading}
          onChange={(e) => s.setWordField(e.target.value)}
          onKeyDown={(e) => e.key === 'Enter' && void s.addWord()}
        />
        <button type="button" disabled={s.loading || s.wordField.trim() === ''} onClick={() => void s.addWord()}>
          Add
        </button>
      </div>
      <div className="word-chips">
        {s.words.length === 0 ? (
          <span className="wf-empty">No filtered words.</span>
        ) : (
          s.words.map((word) => (
            <span key={word} className="word-chip">
              {word}
              <button type="button" title="Remove" onClick={() => void s.removeWord(word)}>
                ✕
              </button>
            </span>
          ))
        )}
      </div>
    </section>
  );
}
