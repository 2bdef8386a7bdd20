/** The top bar's magnet groups button. */
export function MagnetButton({ onOpen }: { onOpen(): void }) {
  return (
    <button type="button" className="profile-pill" title="Magnet groups — pull a saved squad to your page" onClick={onOpen}>
      Magnet
    </button>
  );
}
