import { useEffect, useLayoutEffect, useRef } from 'react';
import { clampMenuPosition } from '../components/menuPlacement';
import type { ChatSession } from '../store/chatSession';
import type { MessageMenu } from '../store/chatState';
import { useCloseOnEscape } from '../../components/escapeStack';

/** Keeps the open menu inside the window and closes it on any click outside it. */
export function useMessageMenu(session: ChatSession, menu: MessageMenu | null) {
  const menuRef = useRef<HTMLDivElement | null>(null);
  const open = menu !== null;
  useCloseOnEscape(() => session.closeMenu(), open);

  useLayoutEffect(() => {
    const element = menuRef.current;
    if (menu === null || element === null) return;
    const rect = element.getBoundingClientRect();
    const placed = clampMenuPosition(menu.x, menu.y, rect, { width: window.innerWidth, height: window.innerHeight });
    session.placeMenu(placed.x, placed.y);
  }, [session, menu]);

  useEffect(() => {
    if (!open) return;
    const onClick = (event: MouseEvent) => {
      if (menuRef.current?.contains(event.target as Node)) return;
      session.closeMenu();
    };
    window.addEventListener('click', onClick);
    return () => window.removeEventListener('click', onClick);
  }, [session, open]);

  return menuRef;
}
