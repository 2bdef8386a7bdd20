import { useEffect, useState, type FormEvent } from 'react';
import { passwordTooShort, PASSWORD_TOO_SHORT } from '../backend/accountRules';
import { signOutEverywhere } from '../backend/signOut';
import { accountApi, backendClient } from '../backend/services';
import { GateCard, GateError, GateLink, PasswordField } from './GateCard';
import { useFormAction } from './formAction';
import { useAuth } from './useAuth';

/** Time the success note stays before the main screen shows. */
const DONE_NOTE_MS = 900;

export function SetNewPasswordScreen() {
  const { clearRecovery } = useAuth();
  const [password, setPassword] = useState('');
  const [confirm, setConfirm] = useState('');
  const [done, setDone] = useState(false);
  const { busy, error, setError, run } = useFormAction();

  useEffect(() => {
    if (!done) return;
    const timer = setTimeout(clearRecovery, DONE_NOTE_MS);
    return () => clearTimeout(timer);
  }, [done, clearRecovery]);

  const submit = async (e: FormEvent) => {
    e.preventDefault();
    setError(null);
    if (passwordTooShort(password)) return setError(PASSWORD_TOO_SHORT);
    if (password !== confirm) return setError("Passwords don't match.");
    if (await run(() => accountApi.setNewPassword(password), { raw: true })) setDone(true);
  };

  const cancel = async () => {
    try {
      await signOutEverywhere(backendClient);
    } catch {
      clearRecovery();
    }
  };

  return (
    <GateCard tagline="Set a new password">
      {done ? (
        <div className="gate-verify">
          <div className="gate-verify-icon gate-verify-ok">✓</div>
          <h2>Password updated</h2>
          <p>Signing you in…</p>
        </div>
      ) : (
        <form className="gate-form" onSubmit={(e) => void submit(e)}>
          <PasswordField caption="New password" autoComplete="new-password" autoFocus value={password} onChange={setPassword} />
          <PasswordField caption="Confirm new password" autoComplete="new-password" value={confirm} onChange={setConfirm} />
          <GateError text={error} />
          <button type="submit" className="gate-primary" disabled={busy}>
            {busy ? 'Updating…' : 'Set password'}
          </button>
          <p className="gate-switch">
            <GateLink onClick={() => void cancel()}>Cancel and sign out</GateLink>
          </p>
        </form>
      )}
    </GateCard>
  );
}
