interface Props {
  unread: boolean;
  onOpen(): void;
}

/** The top bar's direct-messages button, lit while a live message is unread. */
export function MessagesButton({ unread, onOpen }: Props) {
  return (
    <button
      type="button"
      className={unread ? 'msg-btn unread' : 'msg-btn'}
      title="Direct Messages"
      aria-label="Direct Messages"
      onClick={onOpen}
    >
      <span className="msg-icon">✉</span>
      {unread && <span className="notif-badge">•</span>}
    </button>
  );
}
