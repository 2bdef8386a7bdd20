import { useSignInNotSaved } from './useSignInNotSaved';

export const SIGN_IN_NOT_SAVED =
  "Vorlane couldn't save your sign-in (the disk may be full). You stay signed in until you close Vorlane; free some disk space to keep it.";

/** Shown in the notice band while this run's sign-in exists only in memory; gone once it is written. */
export function SignInNotSavedNotice() {
  const shown = useSignInNotSaved();
  if (!shown) return null;
  return (
    <div className="band-notice" role="alert">
      {SIGN_IN_NOT_SAVED}
    </div>
  );
}
