import { useState } from 'react';
import { ForgotPasswordForm } from './ForgotPasswordForm';
import { GateCard } from './GateCard';
import { LoginForm } from './LoginForm';
import { RecoveryCodeForm } from './RecoveryCodeForm';
import { SignUpForm } from './SignUpForm';
import { VerifyNotice } from './VerifyNotice';

type Mode = 'login' | 'signup' | 'verify' | 'forgot' | 'otp';

export function SignInGate() {
  const [mode, setMode] = useState<Mode>('login');
  const [email, setEmail] = useState('');
  const goto = (next: Mode, address?: string) => {
    if (address !== undefined) setEmail(address);
    setMode(next);
  };
  const toLogin = () => goto('login');

  return (
    <GateCard tagline="Chat with everyone on the same page.">
      {mode === 'login' && <LoginForm onForgot={() => goto('forgot')} onSignUp={() => goto('signup')} />}
      {mode === 'signup' && <SignUpForm onCreated={(e) => goto('verify', e)} onSignIn={toLogin} />}
      {mode === 'verify' && <VerifyNotice email={email} onBack={toLogin} />}
      {mode === 'forgot' && <ForgotPasswordForm onSent={(e) => goto('otp', e)} onBack={toLogin} />}
      {mode === 'otp' && <RecoveryCodeForm email={email} onBack={toLogin} />}
    </GateCard>
  );
}
