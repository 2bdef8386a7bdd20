interface Props {
  chattable: boolean;
  staff: boolean;
  roomHash: string | null;
  onOpenPrivate?: () => void;
}

export function TrayHead({ chattable, staff, roomHash, onOpenPrivate }: Props) {
  let sub = 'not available on this page';
  if (chattable) sub = staff && roomHash !== null ? `${roomHash.slice(0, 10)}…` : 'active';
  return (
    <div className="tray-head">
      <div className="tray-title">Room chat</div>
      <div className="tray-sub">{sub}</div>
      {chattable && (
        <button type="button" className="link" disabled={!onOpenPrivate} onClick={onOpenPrivate}>
          Private
        </button>
      )}
    </div>
  );
}
