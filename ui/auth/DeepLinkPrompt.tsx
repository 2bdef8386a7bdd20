import { useAuth } from './useAuth';
import { useCloseOnEscape } from '../components/escapeStack';
import { withHiddenShown } from '../text/visibleText';

/**
 * Asks before a sign-in or recovery link signs anyone in: any program, page or e-mail can open a
 * link, so a link for someone else's account must never take over this program.
 */
export function DeepLinkPrompt() {
  const { deepLinkPrompt, confirmDeepLink, dismissDeepLink } = useAuth();
  useCloseOnEscape(dismissDeepLink, deepLinkPrompt !== null);
  if (!deepLinkPrompt) return null;
  // The address is isolated from the text around it and its hidden characters are written out, so
  // that no bidi control in it can make it read as another address.
  const email = withHiddenShown(deepLinkPrompt.email);
  const title = `Sign in as ${email}?`;
  return (
    <div className="reason-overlay">
      <div className="reason-modal" role="dialog" aria-modal="true" aria-label={title}>
        <div className="reason-title">
          Sign in as <bdi className="link-account">{email}</bdi>?
        </div>
        <div className="reason-sub">
          A {deepLinkPrompt.recovery ? 'password-reset' : 'sign-in'} link was opened. Continue only if you opened it
          yourself; otherwise nothing changes.
        </div>
        <div className="reason-actions">
          <button type="button" className="reason-cancel" onClick={dismissDeepLink}>
            Don't sign in
          </button>
          <button type="button" className="reason-confirm" onClick={confirmDeepLink}>
            Sign in
          </button>
        </div>
      </div>
    </div>
  );
}
