import { useState, type FormEvent } from 'react';
import { passwordTooShort, PASSWORD_TOO_SHORT } from '../backend/accountRules';
import { GateCard, GateError, GateLink, PasswordField } from './GateCard';
import { useFormAction } from './formAction';
import { useAuth } from './useAuth';

export function SetNewPasswordScreen() {
  const { passwordUpdated, setNewPassword, cancelRecovery } = useAuth();
  const [password, setPassword] = useState('');
  const [confirm, setConfirm] = useState('');
  const { busy, error, setError, run } = useFormAction();

  const submit = async (e: FormEvent) => {
    e.preventDefault();
    setError(null);
    if (passwordTooShort(password)) return setError(PASSWORD_TOO_SHORT);
    if (password !== confirm) return setError("Passwords don't match.");
    await run(() => setNewPassword(password), { raw: true });
  };

  return (
    <GateCard tagline="Set a new password">
      {passwordUpdated ? (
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
            <GateLink onClick={() => void cancelRecovery()}>Cancel and sign out</GateLink>
          </p>
        </form>
      )}
    </GateCard>
  );
}
