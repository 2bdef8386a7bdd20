export const MENU_MARGIN = 8;

/** Keeps a floating box of the given size inside the window, MENU_MARGIN pixels from its edges. */
export function clampMenuPosition(
  x: number,
  y: number,
  size: { width: number; height: number },
  viewport: { width: number; height: number },
): { x: number; y: number } {
  const clamp = (at: number, extent: number, limit: number) =>
    at + extent > limit - MENU_MARGIN ? Math.max(MENU_MARGIN, limit - extent - MENU_MARGIN) : at;
  return { x: clamp(x, size.width, viewport.width), y: clamp(y, size.height, viewport.height) };
}
