import { useEffect, useRef, useState, type PointerEvent, type WheelEvent } from 'react';
import type { BrowserSession } from './browserSession';
import { NO_DRAG, TabDrag, type DragView, type TabRect } from './tabDrag';
import { TabButton } from './TabButton';
import { useBrowser, useLoadingTabs, useTabState } from './useBrowser';

function tabRects(strip: HTMLElement | null): TabRect[] {
  if (!strip) return [];
  return [...strip.querySelectorAll<HTMLElement>('[data-tab-id]')].map((el) => {
    const r = el.getBoundingClientRect();
    return { id: el.dataset.tabId ?? '', left: r.left, right: r.right };
  });
}

/** Scrolls the row just enough to show the tab whole (the row alone: the page never scrolls). */
function revealTab(row: HTMLElement | null, id: string): void {
  const tab = row?.querySelector<HTMLElement>(`[data-tab-id="${CSS.escape(id)}"]`);
  if (!row || !tab) return;
  const left = tab.offsetLeft - row.offsetLeft;
  const right = left + tab.offsetWidth;
  if (left < row.scrollLeft) row.scrollLeft = left;
  else if (right > row.scrollLeft + row.clientWidth) row.scrollLeft = right - row.clientWidth;
}

function Strip({ session }: { session: BrowserSession }) {
  const { tabs, activeId } = useTabState();
  const loading = useLoadingTabs();
  const stripRef = useRef<HTMLDivElement>(null);
  const [view, setView] = useState<DragView>(NO_DRAG);
  const [drag] = useState(
    () =>
      new TabDrag(
        {
          reorder: (id, toIndex) => session.tabs.moveTab(id, toIndex),
          click: (id) => void session.tabs.switchTab(id),
          indexOf: (id) => session.tabs.getState().tabs.findIndex((t) => t.id === id),
        },
        setView,
      ),
  );

  const onPointerDown = (e: PointerEvent<HTMLDivElement>) => {
    if (e.button !== 0) return;
    if ((e.target as HTMLElement).closest('.tab-close, .tab-new')) return;
    if (drag.down(e.clientX, tabRects(stripRef.current))) e.currentTarget.setPointerCapture(e.pointerId);
  };
  const onPointerUp = (e: PointerEvent<HTMLDivElement>) => {
    drag.up(e.clientX);
    try {
      e.currentTarget.releasePointerCapture(e.pointerId);
    } catch {
      // Not captured.
    }
  };

  const scroller = useRef<HTMLDivElement>(null);
  useEffect(() => revealTab(scroller.current, activeId), [activeId, tabs.length]);
  // A mouse wheel turns vertically: over the row it scrolls the tabs sideways.
  const onWheel = (e: WheelEvent<HTMLDivElement>) => {
    if (e.deltaY !== 0 && e.deltaX === 0) e.currentTarget.scrollLeft += e.deltaY;
  };

  return (
    <div
      className="tab-strip"
      ref={stripRef}
      onPointerDown={onPointerDown}
      onPointerMove={(e) => drag.move(e.clientX, tabRects(stripRef.current))}
      onPointerUp={onPointerUp}
      onPointerCancel={() => drag.cancel()}
    >
      <div className="tab-strip-tabs" role="tablist" ref={scroller} onWheel={onWheel}>
        {tabs.map((tab) => (
          <TabButton
            key={tab.id}
            tab={tab}
            active={tab.id === activeId}
            loading={loading.has(tab.id)}
            offset={view.draggedId === tab.id ? view.offset : null}
            onClose={() => void session.tabs.closeTab(tab.id)}
          />
        ))}
      </div>
      <button type="button" className="tab-new" title="New tab" onClick={() => void session.newBlankTab()}>
        +
      </button>
    </div>
  );
}

/** The strip of tabs: click to switch, drag to reorder, "✕" to close, "+" for a new tab. */
export function TabStrip() {
  const session = useBrowser();
  return session ? <Strip session={session} /> : <div className="tab-strip" />;
}
