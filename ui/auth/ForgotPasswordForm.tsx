import { useState, type FormEvent } from 'react';
import { EmailField, GateError, GateLink } from './GateCard';
import { useFormAction } from './formAction';
import { useAuth } from './useAuth';

export function ForgotPasswordForm({ onSent, onBack }: { onSent(email: string): void; onBack(): void }) {
  const { sendPasswordResetCode } = useAuth();
  const [email, setEmail] = useState('');
  const { busy, error, setError, run } = useFormAction();

  const submit = async (e: FormEvent) => {
    e.preventDefault();
    setError(null);
    const trimmed = email.trim();
    if (!trimmed) return setError('Enter your email.');
    if (await run(() => sendPasswordResetCode(trimmed))) onSent(trimmed);
  };

  return (
    <form className="gate-form" onSubmit={(e) => void submit(e)}>
      <h2 className="gate-heading">Reset password</h2>
      <p className="gate-text">Enter your email and we'll send you a code to set a new password.</p>
      <EmailField value={email} onChange={setEmail} />
      <GateError text={error} />
      <button type="submit" className="gate-primary" disabled={busy}>
        {busy ? 'Sending…' : 'Send code'}
      </button>
      <p className="gate-switch">
        <GateLink onClick={onBack}>Back to sign in</GateLink>
      </p>
    </form>
  );
}
