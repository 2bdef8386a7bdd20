import { useAuth } from './useAuth';
import { useCloseOnEscape } from '../components/escapeStack';

/** Asks before a sign-in link replaces the signed-in account: any program can open a link. */
export function DeepLinkPrompt() {
  const { deepLinkPrompt, confirmDeepLink, dismissDeepLink } = useAuth();
  useCloseOnEscape(dismissDeepLink, deepLinkPrompt !== null);
  if (!deepLinkPrompt) return null;
  return (
    <div className="reason-overlay">
      <div className="reason-modal" role="dialog" aria-label="Switch account">
        <div className="reason-title">Switch account?</div>
        <div className="reason-sub">
          A sign-in link for {deepLinkPrompt.email ? <b>{deepLinkPrompt.email}</b> : 'another account'} was opened.
          Continue as that account instead of the one signed in now?
        </div>
        <div className="reason-actions">
          <button type="button" className="reason-cancel" onClick={dismissDeepLink}>
            Stay signed in
          </button>
          <button type="button" className="reason-confirm" onClick={confirmDeepLink}>
            Switch account
          </button>
        </div>
      </div>
    </div>
  );
}
