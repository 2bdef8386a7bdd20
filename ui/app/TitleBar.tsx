import type { MouseEvent } from 'react';
import { windowControls } from './frame';

export function TitleBar() {
  // A primary-button press anywhere but on the window buttons moves the window.
  const onMouseDown = (e: MouseEvent<HTMLDivElement>) => {
    if (e.button !== 0 || (e.target as Element).closest('.window-controls')) return;
    e.preventDefault();
    windowControls.startDragging();
  };

  return (
    <div className="title-bar" onMouseDown={onMouseDown}>
      <div className="title-bar-brand">
        <span className="title-bar-logo">▣</span>
        <span className="title-bar-name">Vorlane</span>
      </div>
      <div className="title-bar-spacer" />
      <div className="window-controls">
        <button
          type="button"
          className="winctl winctl-min"
          title="Minimize"
          aria-label="Minimize"
          onClick={windowControls.minimize}
        >
          ─
        </button>
        <button
          type="button"
          className="winctl winctl-max"
          title="Maximize / restore"
          aria-label="Maximize"
          onClick={windowControls.toggleMaximize}
        >
          ☐
        </button>
        <button
          type="button"
          className="winctl winctl-close"
          title="Close"
          aria-label="Close"
          onClick={windowControls.close}
        >
          ✕
        </button>
      </div>
    </div>
  );
}
