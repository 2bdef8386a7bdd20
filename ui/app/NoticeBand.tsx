import { createContext, useContext, useLayoutEffect, useRef, type ReactNode } from 'react';
import { noticeBand } from './frame';

/** Where the main screen's toast is drawn: inside the notice band. */
export const ToastSlot = createContext<HTMLElement | null>(null);

export const useToastSlot = () => useContext(ToastSlot);

function reportHeight(height: number): void {
  const px = Math.ceil(height);
  document.documentElement.style.setProperty('--notice-band', `${px}px`);
  void noticeBand.set(px);
}

/**
 * The strip at the bottom of the window that holds the download notices and the toast. The tab web
 * views are native views drawn over the interface, so while the strip has content the native side
 * keeps that height free of them (and the interface's own screens end above it); empty, it takes
 * no room.
 */
export function NoticeBand({ notices, onToastSlot }: { notices: ReactNode; onToastSlot(slot: HTMLElement | null): void }) {
  const band = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => {
    const element = band.current;
    if (!element) return;
    reportHeight(element.getBoundingClientRect().height);
    const observer = new ResizeObserver(() => reportHeight(element.getBoundingClientRect().height));
    observer.observe(element);
    return () => {
      observer.disconnect();
      reportHeight(0);
    };
  }, []);
  return (
    <div className="notice-band" ref={band}>
      {notices}
      <div className="toast-slot" ref={onToastSlot} />
    </div>
  );
}
