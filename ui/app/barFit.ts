import { useCallback, useRef, useState } from 'react';

/**
 * How much of the address row fits its width. "wide": every control in the row. "middle": the
 * search-engine choice, Trending, Settings and Magnet fold into the More menu. "narrow": also the
 * profile pill drops its verification label (its avatar's outline still tells).
 */
export type BarFit = 'wide' | 'middle' | 'narrow';

export const WIDE_BAR = 1000;
export const MIDDLE_BAR = 720;

export function barFit(width: number): BarFit {
  if (width >= WIDE_BAR) return 'wide';
  return width >= MIDDLE_BAR ? 'middle' : 'narrow';
}

/** The fit of the element the answered ref is put on, following its width. */
export function useBarFit(): [(element: HTMLElement | null) => void, BarFit] {
  const [fit, setFit] = useState<BarFit>(() => barFit(typeof window === 'undefined' ? WIDE_BAR : window.innerWidth));
  const observer = useRef<ResizeObserver | null>(null);
  const ref = useCallback((element: HTMLElement | null) => {
    observer.current?.disconnect();
    observer.current = null;
    if (!element) return;
    // The row's width follows the window and the chat panel, never its own content.
    const measure = () => setFit(barFit(element.getBoundingClientRect().width));
    measure();
    observer.current = new ResizeObserver(measure);
    observer.current.observe(element);
  }, []);
  return [ref, fit];
}
