/** The top bar's magnet groups button, drawn like the profile pill beside it. */
export function MagnetButton({ onOpen }: { onOpen(): void }) {
  return (
    <button type="button" className="magnet-btn" title="Magnet groups — pull a saved squad to your page" onClick={onOpen}>
      Magnet
    </button>
  );
}
