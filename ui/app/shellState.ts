import { createContext, useContext } from 'react';
import type { RoomInfo } from '../rooms/roomInfo';

/**
 * What parks the browser while open: the full-window dialogs of the main screen, and the bar's
 * More menu, which drops down over the tab pages.
 */
export type Overlay = 'notifications' | 'messages' | 'settings' | 'trending' | 'magnet' | 'profile' | 'more';

export type OverlayFlags = Readonly<Record<Overlay, boolean>>;

export const noOverlays: OverlayFlags = {
  notifications: false,
  messages: false,
  settings: false,
  trending: false,
  magnet: false,
  profile: false,
  more: false,
};

export const anyOverlayOpen = (flags: OverlayFlags): boolean => Object.values(flags).some(Boolean);

/** What the main screen's features read from the frame. */
export interface ShellValue {
  room: RoomInfo | null;
  trayOpen: boolean;
  overlays: OverlayFlags;
  setOverlay(which: Overlay, open: boolean): void;
  showToast(text: string): void;
}

export const ShellContext = createContext<ShellValue | null>(null);

export function useShell(): ShellValue {
  const value = useContext(ShellContext);
  if (!value) throw new Error('useShell must be used within <MainShell>');
  return value;
}
