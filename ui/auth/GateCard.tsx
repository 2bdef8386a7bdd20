import type { ReactNode } from 'react';

export function GateCard({ tagline, children }: { tagline: string; children: ReactNode }) {
  return (
    <div className="gate">
      <div className="gate-card">
        <div className="gate-brand">
          <span className="gate-logo">▣</span>
          <span className="gate-name">Vorlane</span>
        </div>
        <p className="gate-tagline">{tagline}</p>
        {children}
      </div>
    </div>
  );
}

export function GateField({ caption, hint, children }: { caption: string; hint?: string; children: ReactNode }) {
  return (
    <label className="gate-field">
      <span>
        {caption}
        {hint !== undefined && <em className="hint">{hint}</em>}
      </span>
      {children}
    </label>
  );
}

export function GateError({ text }: { text: string | null }) {
  return text ? (
    <div className="gate-error" role="alert">
      {text}
    </div>
  ) : null;
}

export function GateLink({ onClick, disabled, children }: { onClick(): void; disabled?: boolean; children: ReactNode }) {
  return (
    <button type="button" className="linklike" onClick={onClick} disabled={disabled}>
      {children}
    </button>
  );
}

export function EmailField({ value, onChange }: { value: string; onChange(value: string): void }) {
  return (
    <GateField caption="Email">
      <input type="email" autoComplete="email" required value={value} onChange={(e) => onChange(e.target.value)} />
    </GateField>
  );
}

export function PasswordField(props: {
  caption: string;
  autoComplete: 'current-password' | 'new-password';
  autoFocus?: boolean;
  value: string;
  onChange(value: string): void;
}) {
  return (
    <GateField caption={props.caption}>
      <input
        type="password"
        autoComplete={props.autoComplete}
        required
        autoFocus={props.autoFocus}
        value={props.value}
        onChange={(e) => props.onChange(e.target.value)}
      />
    </GateField>
  );
}
