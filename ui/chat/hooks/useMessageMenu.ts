import { useEffect, useLayoutEffect, useRef } from 'react';
import { clampMenuPosition } from '../components/menuPlacement';
import type { ChatView, MessageMenu } from '../store/chatView';
import { useCloseOnEscape } from '../../components/escapeStack';

/** Keeps the open menu inside the window and closes it on any click outside it. */
export function useMessageMenu(view: ChatView, menu: MessageMenu | null) {
  const menuRef = useRef<HTMLDivElement | null>(null);
  const open = menu !== null;
  useCloseOnEscape(() => view.closeMenu(), open);

  useLayoutEffect(() => {
    const element = menuRef.current;
    if (menu === null || element === null) return;
    const rect = element.getBoundingClientRect();
    const placed = clampMenuPosition(menu.x, menu.y, rect, { width: window.innerWidth, height: window.innerHeight });
    view.placeMenu(placed.x, placed.y);
  }, [view, menu]);

  useEffect(() => {
    if (!open) return;
    const onClick = (event: MouseEvent) => {
      if (menuRef.current?.contains(event.target as Node)) return;
      view.closeMenu();
    };
    window.addEventListener('click', onClick);
    return () => window.removeEventListener('click', onClick);
  }, [view, open]);

  return menuRef;
}
