export function BootScreen() {
  return (
    <div className="boot">
      <span className="boot-logo">▣</span>
    </div>
  );
}
