// The About tab's and the update banner's reads, and where their links open.
import { useEffect, useState } from 'react';
import { NO_LINKS, type AppLinks } from './appLinks';
import { profileServices } from './profileServices';
import { checkForUpdate, type UpdateInfo } from './updateCheck';

/** The program's version and the operator's links, read once per mount; empty until they arrive. */
export function useAppInfo(): { version: string; links: AppLinks } {
  const [version, setVersion] = useState('');
  const [links, setLinks] = useState<AppLinks>(NO_LINKS);
  useEffect(() => {
    const { about } = profileServices();
    let live = true;
    void about.appVersion().then((v) => live && setVersion(v));
    void about.loadAppLinks().then((l) => live && setLinks(l));
    return () => {
      live = false;
    };
  }, []);
  return { version, links };
}

/** A newer version than this program's, asked once per mount; null while none is known. */
export function useUpdateInfo(): UpdateInfo | null {
  const [info, setInfo] = useState<UpdateInfo | null>(null);
  useEffect(() => {
    let live = true;
    void checkForUpdate(profileServices().about).then((i) => live && setInfo(i));
    return () => {
      live = false;
    };
  }, []);
  return info;
}

export const aboutActions = {
  /** Asks for a newer version now; never fails. */
  checkForUpdate: (): Promise<UpdateInfo | null> => checkForUpdate(profileServices().about),
  /** Opens an address in the active tab; a failure is not reported. */
  openInActiveTab: (url: string): void => profileServices().openInActiveTab(url),
};
