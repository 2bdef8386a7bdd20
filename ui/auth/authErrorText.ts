const RULES: ReadonlyArray<[readonly string[], string]> = [
  [['invalid login'], 'Wrong email or password.'],
  [['email not confirmed', 'not confirmed'], 'Please verify your email first — check your inbox for the link.'],
  [['already registered', 'already exists'], 'An account with that email already exists.'],
  [['rate limit'], 'Too many attempts — wait a moment.'],
];

/** The text shown for a backend authentication message; the first matching rule wins. */
export function authErrorText(message: string): string {
  const lower = message.toLowerCase();
  for (const [needles, text] of RULES) if (needles.some((n) => lower.includes(n))) return text;
  return message;
}
