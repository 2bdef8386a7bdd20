import { useEffect, useRef, useState } from 'react';
import { DeepLinkPrompt } from '../auth/DeepLinkPrompt';
import { SetNewPasswordScreen } from '../auth/SetNewPasswordScreen';
import { SignInGate } from '../auth/SignInGate';
import { SignInNotSavedNotice } from '../auth/SignInNotSavedNotice';
import { useAuth } from '../auth/useAuth';
import { DownloadToasts, programDownloadEvents, programSurvivingTabs } from '../browser';
import { BootScreen } from './BootScreen';
import { browserVisibility, injectUrlRules, tray } from './frame';
import { MainShell } from './MainShell';
import { NoticeBand, ToastSlot } from './NoticeBand';
import { TitleBar } from './TitleBar';

export function AppRoot() {
  const { status, isRecovering, userId, deepLinkPrompt } = useAuth();
  const onBrowser = status === 'signedIn' && !isRecovering;
  const rulesFor = useRef<string | null>(null);
  const wasSignedIn = useRef(false);
  const [toastSlot, setToastSlot] = useState<HTMLElement | null>(null);

  useEffect(() => {
    const known = status !== 'loading' || isRecovering;
    // Leaving the main screen also forgets its dialogs, in the same update, so no stale value is sent.
    void browserVisibility.update({
      browserScreen: known ? onBrowser && !deepLinkPrompt : null,
      ...(onBrowser ? {} : { dialogOpen: false }),
    });
  }, [status, isRecovering, onBrowser, deepLinkPrompt]);

  useEffect(() => {
    if (onBrowser && userId && rulesFor.current !== userId) {
      rulesFor.current = userId;
      void injectUrlRules();
    }
    if (status === 'signedOut') rulesFor.current = null;
  }, [onBrowser, userId, status]);

  // The chat panel is closed at sign-out so the next sign-in starts clean. A page that starts signed
  // out closes the tabs a crashed page of an earlier sign-in left, as that sign-out would have.
  useEffect(() => {
    if (status === 'signedOut') programSurvivingTabs.drop();
    if (status === 'signedIn') wasSignedIn.current = true;
    if (status === 'signedOut' && wasSignedIn.current) {
      wasSignedIn.current = false;
      tray.setOpen(false);
    }
  }, [status]);

  return (
    <ToastSlot.Provider value={toastSlot}>
      <TitleBar />
      <div className="app-below-titlebar">
        {status === 'loading' && <BootScreen />}
        {status === 'signedOut' && <SignInGate />}
        {status === 'signedIn' && isRecovering && <SetNewPasswordScreen />}
        {onBrowser && <MainShell key={userId ?? ''} />}
        <DeepLinkPrompt />
      </div>
      <NoticeBand
        notices={
          <>
            <SignInNotSavedNotice />
            <DownloadToasts ipc={programDownloadEvents} />
          </>
        }
        onToastSlot={setToastSlot}
      />
    </ToastSlot.Provider>
  );
}
