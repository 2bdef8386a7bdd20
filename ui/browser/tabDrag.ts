// Dragging a tab along the strip to reorder it; a press that barely moves is a click.

export const TAB_DRAG_THRESHOLD = 6;

export interface TabRect {
  readonly id: string;
  readonly left: number;
  readonly right: number;
}

/** The first tab, in display order, whose rectangle spans x (edges included), skipping `skip`. */
export function tabUnderPointer(rects: readonly TabRect[], x: number, skip?: string): string | null {
  return rects.find((r) => r.id !== skip && x >= r.left && x <= r.right)?.id ?? null;
}

export interface DragView {
  readonly draggedId: string | null;
  readonly offset: number;
}

export interface DragCallbacks {
  /** Move the tab to the index that another tab had. */
  reorder(id: string, toIndex: number): void;
  click(id: string): void;
  indexOf(id: string): number;
}

export const NO_DRAG: DragView = { draggedId: null, offset: 0 };

/** The pointer state of one strip. Geometry comes in as tab rectangles at each event. */
export class TabDrag {
  private start: { id: string; x: number; downX: number } | null = null;
  private view: DragView = NO_DRAG;
  private readonly callbacks: DragCallbacks;
  private readonly onView: (view: DragView) => void;

  constructor(callbacks: DragCallbacks, onView: (view: DragView) => void) {
    this.callbacks = callbacks;
    this.onView = onView;
  }

  /** Answers whether the strip should capture the pointer. */
  down(x: number, rects: readonly TabRect[]): boolean {
    const id = tabUnderPointer(rects, x);
    if (!id) return false;
    this.start = { id, x, downX: x };
    return true;
  }

  move(x: number, rects: readonly TabRect[]): void {
    const start = this.start;
    if (!start) return;
    const dx = x - start.x;
    if (this.view.draggedId === null && Math.abs(dx) < TAB_DRAG_THRESHOLD) return;
    const other = tabUnderPointer(rects, x, start.id);
    if (other) {
      this.callbacks.reorder(start.id, this.callbacks.indexOf(other));
      start.x = x;
      this.setView({ draggedId: start.id, offset: 0 });
    } else {
      this.setView({ draggedId: start.id, offset: dx });
    }
  }

  up(x: number): void {
    const start = this.start;
    const dragged = this.view.draggedId !== null;
    this.cancel();
    if (start && !dragged && Math.abs(x - start.downX) < TAB_DRAG_THRESHOLD) this.callbacks.click(start.id);
  }

  cancel(): void {
    this.start = null;
    this.setView(NO_DRAG);
  }

  private setView(view: DragView): void {
    if (view.draggedId === this.view.draggedId && view.offset === this.view.offset) return;
    this.view = view;
    this.onView(view);
  }
}
