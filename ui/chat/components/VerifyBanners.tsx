import type { ChatSession } from '../store/chatSession';
import type { ChatGateState } from '../store/chatState';

interface Props {
  gate: ChatGateState;
  session: ChatSession;
}

function VerifyButtons({ session }: { session: ChatSession }) {
  return (
    <div className="verify-actions">
      <button type="button" onClick={() => void session.resendVerification()}>
        Resend Email
      </button>
      <button type="button" onClick={() => void session.checkVerified()}>
        {"I've Verified"}
      </button>
    </div>
  );
}

export function VerifyBanner({ gate, session }: Props) {
  return (
    <div className="verify-banner" role="status">
      <b>Verify Email</b>
      <VerifyButtons session={session} />
      {gate.status !== null && <div className="verify-status">{gate.status}</div>}
      <label className="verify-hide">
        <input type="checkbox" checked={false} onChange={(event) => event.target.checked && session.hideVerifyBanner()} />
        Hide until next login
      </label>
    </div>
  );
}

export function FreePostsBanner({ gate, session }: Props) {
  return (
    <div className="verify-banner" role="status">
      <b>{"You've used all 5 free posts"}</b>
      <div>Verify your email to keep chatting.</div>
      <VerifyButtons session={session} />
      {gate.status !== null && <div className="verify-status">{gate.status}</div>}
    </div>
  );
}
