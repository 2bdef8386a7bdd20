import { useState } from 'react';
import { aboutActions, useUpdateInfo } from './useAbout';
import { updateBannerText } from './updateCheck';
import './profile.css';

/** Tells of a newer version once per sign-in; a dismissal lasts until the next sign-in. */
export function UpdateBanner() {
  const info = useUpdateInfo();
  const [dismissed, setDismissed] = useState(false);

  if (!info || dismissed) return null;
  return (
    <div className="update-banner" role="status">
      <span className="update-text">{updateBannerText(info)}</span>
      {info.downloadUrl !== '' && (
        <button
          type="button"
          className="update-get"
          onClick={() => {
            aboutActions.openInActiveTab(info.downloadUrl);
            setDismissed(true);
          }}
        >
          Download
        </button>
      )}
      <button type="button" className="update-x" title="Dismiss" onClick={() => setDismissed(true)}>
        ✕
      </button>
    </div>
  );
}
