interface Props {
  open: boolean;
  /** Asks the native side to toggle the tray; the tray follows the `tray-state` event. */
  onToggle(): void;
}

export function ChatToggle({ open, onToggle }: Props) {
  return (
    <button
      type="button"
      className={open ? 'tray-toggle open' : 'tray-toggle'}
      title={open ? 'Hide chat' : 'Show chat'}
      onClick={onToggle}
    >
      {open ? 'Chat ✕' : 'Chat'}
    </button>
  );
}
