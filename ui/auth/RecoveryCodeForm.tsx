import { useState, type FormEvent } from 'react';
import { errorText } from '../backend/errors';
import { authErrorText } from './authErrorText';
import { GateError, GateField, GateLink } from './GateCard';
import { useFormAction } from './formAction';
import { useAuth } from './useAuth';

const CODE_MIN = 6;
const CODE_MAX = 10;

export function RecoveryCodeForm({ email, onBack }: { email: string; onBack(): void }) {
  const { verifyRecoveryCode, sendPasswordResetCode, clearRecovery } = useAuth();
  const [code, setCode] = useState('');
  const [sentNote, setSentNote] = useState(false);
  const { busy, error, setError, run } = useFormAction();

  const submit = async (e: FormEvent) => {
    e.preventDefault();
    setError(null);
    const trimmed = code.trim();
    if (trimmed.length < CODE_MIN) return setError('Enter the code from your email.');
    await run(() => verifyRecoveryCode(email, trimmed), { keepBusy: true });
  };

  const resend = async () => {
    setError(null);
    setSentNote(false);
    try {
      await sendPasswordResetCode(email);
      setSentNote(true);
    } catch (err) {
      setError(authErrorText(errorText(err)));
    }
  };

  return (
    <form className="gate-form" onSubmit={(e) => void submit(e)}>
      <h2 className="gate-heading">Enter your code</h2>
      <p className="gate-text">
        We emailed a code to <b>{email}</b>. Enter it below to set a new password.
      </p>
      <GateField caption="Verification code">
        <input
          type="text"
          inputMode="numeric"
          autoComplete="one-time-code"
          maxLength={CODE_MAX}
          required
          value={code}
          onChange={(e) => setCode(e.target.value.replace(/[^0-9]/g, ''))}
        />
      </GateField>
      <GateError text={error} />
      {sentNote && !error && <p className="gate-sent">A new code is on its way.</p>}
      <button type="submit" className="gate-primary" disabled={busy}>
        {busy ? 'Verifying…' : 'Verify & continue'}
      </button>
      <p className="gate-switch">
        <GateLink onClick={() => void resend()} disabled={busy}>
          Resend code
        </GateLink>
      </p>
      <p className="gate-switch">
        <GateLink
          onClick={() => {
            clearRecovery();
            onBack();
          }}
        >
          Back to sign in
        </GateLink>
      </p>
    </form>
  );
}
