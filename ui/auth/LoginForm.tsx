import { useState, type FormEvent } from 'react';
import { EmailField, GateError, GateLink, PasswordField } from './GateCard';
import { useFormAction } from './formAction';
import { useAuth } from './useAuth';

export function LoginForm({ onForgot, onSignUp }: { onForgot(): void; onSignUp(): void }) {
  const { signedOutNotice, signIn } = useAuth();
  const [email, setEmail] = useState('');
  const [password, setPassword] = useState('');
  const { busy, error, setError, run } = useFormAction();

  const submit = (e: FormEvent) => {
    e.preventDefault();
    setError(null);
    void run(() => signIn(email, password));
  };

  return (
    <form className="gate-form" onSubmit={submit}>
      <EmailField value={email} onChange={setEmail} />
      <PasswordField caption="Password" autoComplete="current-password" value={password} onChange={setPassword} />
      {signedOutNotice && (
        <div className="gate-notice" role="status">
          {signedOutNotice}
        </div>
      )}
      <GateError text={error} />
      <button type="submit" className="gate-primary" disabled={busy}>
        {busy ? 'Signing in…' : 'Sign in'}
      </button>
      <p className="gate-switch">
        <GateLink onClick={onForgot}>Forgot password?</GateLink>
      </p>
      <p className="gate-switch">
        No account? <GateLink onClick={onSignUp}>Create one</GateLink>
      </p>
    </form>
  );
}
