export function VerifyNotice({ email, onBack }: { email: string; onBack(): void }) {
  return (
    <div className="gate-verify">
      <div className="gate-verify-icon">✉</div>
      <h2>Check your email</h2>
      <p>
        We sent a confirmation link to <b>{email}</b>. Click it to verify your account, then come back and sign in.
      </p>
      <button type="button" className="gate-primary" onClick={onBack}>
        Back to sign in
      </button>
    </div>
  );
}
