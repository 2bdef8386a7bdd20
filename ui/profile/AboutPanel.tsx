import { useState } from 'react';
import type { AppLinks } from './appLinks';
import { aboutActions, useAppInfo } from './useAbout';
import type { UpdateInfo } from './updateCheck';

const LINK_LABELS: ReadonlyArray<[keyof AppLinks, string]> = [
  ['about', 'About'],
  ['terms', 'Terms of Use'],
  ['privacy', 'Privacy Policy'],
  ['licenses', 'Third-party licenses'],
  ['contact', 'Contact / Support'],
];

type CheckResult = { kind: 'idle' } | { kind: 'latest' } | { kind: 'available'; info: UpdateInfo };

/** The profile dialog's About tab: version, update check, links. Made afresh each time it shows. */
export function AboutPanel({ onClose }: { onClose(): void }) {
  const { version, links } = useAppInfo();
  const [checking, setChecking] = useState(false);
  const [result, setResult] = useState<CheckResult>({ kind: 'idle' });

  const open = (url: string) => {
    if (url === '') return;
    aboutActions.openInActiveTab(url);
    onClose();
  };

  const check = async () => {
    setChecking(true);
    setResult({ kind: 'idle' });
    const info = await aboutActions.checkForUpdate();
    setResult(info ? { kind: 'available', info } : { kind: 'latest' });
    setChecking(false);
  };

  return (
    <div className="pp-body pp-about">
      <div className="about-head">
        <span className="about-app">Vorlane</span>
        <span className="about-version">{version ? `Version ${version}` : 'Version —'}</span>
      </div>
      <div className="about-update">
        <button type="button" disabled={checking} onClick={() => void check()}>
          {checking ? 'Checking…' : 'Check for updates'}
        </button>
        {result.kind === 'latest' && <span className="pp-hint">You're on the latest version.</span>}
        {result.kind === 'available' && (
          <span className="pp-hint">
            {`Version ${result.info.latest} available`}
            {result.info.downloadUrl !== '' ? (
              <>
                {' — '}
                <button type="button" className="about-link" onClick={() => open(result.info.downloadUrl)}>
                  Download
                </button>
              </>
            ) : (
              '.'
            )}
          </span>
        )}
      </div>
      <p className="about-pitch">
        Vorlane turns any web page into a shared room. Everyone viewing the same page can chat together. Your privacy is
        built in: the service only ever sees a one-way hash of the page address — never the address itself.
      </p>
      <div className="about-links">
        {LINK_LABELS.filter(([key]) => links[key] !== '').map(([key, label]) => (
          <button key={key} type="button" className="about-link" onClick={() => open(links[key])}>
            {label}
          </button>
        ))}
      </div>
      <div className="about-foot">{`© ${new Date().getFullYear()} Vorlane`}</div>
    </div>
  );
}
