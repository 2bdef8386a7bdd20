import { describe, expect, it } from 'vitest';
import { TabDrag, tabUnderPointer, type DragView, type TabRect } from './tabDrag';

// Three tabs of 100 px side by side.
function strip(order: string[]): TabRect[] {
  return order.map((id, i) => ({ id, left: i * 100, right: i * 100 + 99 }));
}

function setup() {
  let order = ['a', 'b', 'c'];
  const clicks: string[] = [];
  const views: DragView[] = [];
  const drag = new TabDrag(
    {
      reorder: (id, to) => {
        order = order.filter((x) => x !== id);
        order.splice(to, 0, id);
      },
      click: (id) => clicks.push(id),
      indexOf: (id) => order.indexOf(id),
    },
    (v) => views.push(v),
  );
  return { drag, clicks, views, order: () => order, rects: () => strip(order) };
}

describe('tab drag', () => {
  it('hit-tests edges included and skips the given tab', () => {
    expect(tabUnderPointer(strip(['a', 'b']), 99)).toBe('a');
    expect(tabUnderPointer(strip(['a', 'b']), 100)).toBe('b');
    expect(tabUnderPointer(strip(['a', 'b']), 50, 'a')).toBeNull();
    expect(tabUnderPointer(strip(['a', 'b']), 250)).toBeNull();
  });

  it.each([
    [5, ['b'], false],
    [-5, ['b'], false],
    [6, [], true],
  ])('a press moved by %i px: clicks %j, drags %s', (dx, clicks, dragged) => {
    const s = setup();
    s.drag.down(150, s.rects());
    s.drag.move(150 + dx, s.rects());
    s.drag.up(150 + dx);
    expect(s.clicks).toEqual(clicks);
    expect(s.views.some((v) => v.draggedId === 'b')).toBe(dragged);
    expect(s.views.at(-1) ?? { draggedId: null, offset: 0 }).toEqual({ draggedId: null, offset: 0 });
  });

  it('moves the dragged tab to the position of the tab under the pointer', () => {
    const s = setup();
    s.drag.down(50, s.rects());
    s.drag.move(80, s.rects());
    expect(s.views.at(-1)).toEqual({ draggedId: 'a', offset: 30 });
    s.drag.move(120, s.rects());
    expect(s.order()).toEqual(['b', 'a', 'c']);
    expect(s.views.at(-1)).toEqual({ draggedId: 'a', offset: 0 });
    s.drag.move(230, s.rects());
    expect(s.order()).toEqual(['b', 'c', 'a']);
    s.drag.up(230);
    expect(s.clicks).toEqual([]);
  });

  it('a press outside every tab does nothing, and cancel clears the drag', () => {
    const s = setup();
    expect(s.drag.down(400, s.rects())).toBe(false);
    s.drag.up(400);
    expect(s.clicks).toEqual([]);
    s.drag.down(10, s.rects());
    s.drag.move(40, s.rects());
    s.drag.cancel();
    s.drag.up(10);
    expect(s.clicks).toEqual([]);
    expect(s.views.at(-1)).toEqual({ draggedId: null, offset: 0 });
  });
});
