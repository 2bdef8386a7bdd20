import { useEffect, useRef, useSyncExternalStore } from 'react';
import type { MyEmotesStore } from './myEmotesStore';
import './emotes.css';

const ACCEPT = 'image/png,image/gif,image/webp,image/jpeg';

/** The settings dialog's last section; shown only while the user has emote slots. */
export function MyEmotesSection({ store }: { store: MyEmotesStore }) {
  const fileInput = useRef<HTMLInputElement>(null);
  const { slots, emotes, code, file, busy } = useSyncExternalStore(store.subscribe, store.getState);
  // The chooser forgets its file together with the form.
  useEffect(() => {
    if (file === null && fileInput.current) fileInput.current.value = '';
  }, [file]);
  if (slots.total <= 0) return null;
  const full = slots.remaining <= 0;
  const locked = busy || full;

  return (
    <section className="set-section">
      <h3>
        My emotes <span className="slots-pill">{`${slots.used}/${slots.total} slots used`}</span>
      </h3>
      <p className="set-note">
        Upload personal image emotes that everyone can use in chat by typing <code>:YourCode:</code> (case-sensitive,
        2-32 letters/digits/underscores). PNG / GIF / WEBP / JPG, under 1 MB. Codes must be globally unique — first to
        claim a code keeps it.
      </p>
      <div className="myemote-upload">
        <div className="myemote-upload-grid">
          <label className="myemote-field">
            <span>Code</span>
            <input
              type="text"
              placeholder="e.g. MyFace"
              value={code}
              disabled={locked}
              onChange={(e) => store.setCode(e.target.value)}
            />
          </label>
          <label className="myemote-field">
            <span>Image</span>
            <input
              ref={fileInput}
              type="file"
              accept={ACCEPT}
              disabled={locked}
              onChange={(e) => store.setFile(e.target.files?.[0] ?? null)}
            />
          </label>
        </div>
        <div className="myemote-upload-actions">
          <button
            type="button"
            title={full ? 'All slots used — delete one to free a slot.' : 'Upload'}
            disabled={locked || code.trim() === '' || file === null}
            onClick={() => void store.add()}
          >
            {busy ? 'Uploading…' : 'Add emote'}
          </button>
        </div>
      </div>
      {emotes.length === 0 ? (
        <p className="set-note">No personal emotes yet.</p>
      ) : (
        <div className="myemote-grid">
          {emotes.map((emote) => (
            <div key={emote.id} className="myemote-card">
              <img className="myemote-img" src={emote.imageUrl} alt={emote.code} />
              <span className="myemote-code">{`:${emote.code}:`}</span>
              <button type="button" className="myemote-del" title="Delete" onClick={() => void store.remove(emote)}>
                ✕
              </button>
            </div>
          ))}
        </div>
      )}
    </section>
  );
}
