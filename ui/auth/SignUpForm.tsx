import { useState, type FormEvent } from 'react';
import { nameRuleError, passwordTooShort, PASSWORD_TOO_SHORT } from '../backend/accountRules';
import { EmailField, GateError, GateField, GateLink, PasswordField } from './GateCard';
import { useFormAction } from './formAction';
import { useAuth } from './useAuth';

function signUpCheck(accountName: string, profileName: string, password: string): string | null {
  const account = nameRuleError(accountName);
  if (account) return `Account name: ${account}`;
  const profile = nameRuleError(profileName);
  if (profile) return `Profile name: ${profile}`;
  return passwordTooShort(password) ? PASSWORD_TOO_SHORT : null;
}

export function SignUpForm({ onCreated, onSignIn }: { onCreated(email: string): void; onSignIn(): void }) {
  const { createAccount } = useAuth();
  const [email, setEmail] = useState('');
  const [password, setPassword] = useState('');
  const [accountName, setAccountName] = useState('');
  const [profileName, setProfileName] = useState('');
  const { busy, error, setError, run } = useFormAction();

  const submit = async (e: FormEvent) => {
    e.preventDefault();
    setError(null);
    const check = signUpCheck(accountName, profileName, password);
    if (check) return setError(check);
    const created = await run(() => createAccount({ email, password, accountName, profileName }));
    if (created) onCreated(email.trim());
  };

  return (
    <form className="gate-form" onSubmit={(e) => void submit(e)}>
      <EmailField value={email} onChange={setEmail} />
      <PasswordField caption="Password" autoComplete="new-password" value={password} onChange={setPassword} />
      <GateField caption="Account name " hint="private">
        <input spellCheck={false} required value={accountName} onChange={(e) => setAccountName(e.target.value)} />
      </GateField>
      <GateField caption="Profile name " hint="others see this">
        <input spellCheck={false} required value={profileName} onChange={(e) => setProfileName(e.target.value)} />
      </GateField>
      <GateError text={error} />
      <button type="submit" className="gate-primary" disabled={busy}>
        {busy ? 'Creating…' : 'Create account'}
      </button>
      <p className="gate-switch">
        Already have an account? <GateLink onClick={onSignIn}>Sign in</GateLink>
      </p>
    </form>
  );
}
