import { useEffect, useState } from 'react';
import { profileServices } from './profileServices';
import { checkForUpdate, updateBannerText, type UpdateInfo } from './updateCheck';
import './profile.css';

/** Tells of a newer version once per sign-in; a dismissal lasts until the next sign-in. */
export function UpdateBanner() {
  const { about, openInActiveTab } = profileServices();
  const [info, setInfo] = useState<UpdateInfo | null>(null);
  const [dismissed, setDismissed] = useState(false);

  useEffect(() => {
    let live = true;
    void checkForUpdate(about).then((i) => live && setInfo(i));
    return () => {
      live = false;
    };
  }, [about]);

  if (!info || dismissed) return null;
  return (
    <div className="update-banner" role="status">
      <span className="update-text">{updateBannerText(info)}</span>
      {info.downloadUrl !== '' && (
        <button
          type="button"
          className="update-get"
          onClick={() => {
            openInActiveTab(info.downloadUrl);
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
