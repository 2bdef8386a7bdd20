import { useCallback, useState } from 'react';
import { errorText, gotNoAnswer, SERVER_UNREACHABLE } from '../backend/errors';
import { authErrorText } from './authErrorText';

export interface RunOptions {
  /** Show the failure's text unchanged instead of through authErrorText. */
  raw?: boolean;
  /** Stay busy after success (the next screen takes over). */
  keepBusy?: boolean;
}

/** A form's busy flag and error line. */
export function useFormAction() {
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);

  const run = useCallback(async (action: () => Promise<void>, opts: RunOptions = {}): Promise<boolean> => {
    setBusy(true);
    try {
      await action();
      if (!opts.keepBusy) setBusy(false);
      return true;
    } catch (err) {
      const text = errorText(err);
      setError(gotNoAnswer(err) ? SERVER_UNREACHABLE : opts.raw ? text : authErrorText(text));
      setBusy(false);
      return false;
    }
  }, []);

  return { busy, error, setError, run };
}
