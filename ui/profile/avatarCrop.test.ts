import { describe, expect, it } from 'vitest';
import { sourceRect } from './avatarCrop';

describe('sourceRect', () => {
  it.each([
    ['an area inside the image', { x: 10, y: 20, width: 100, height: 100 }, { x: 10, y: 20, width: 100, height: 100 }],
    ['fractions round to whole pixels', { x: 10.4, y: 19.6, width: 99.5, height: 100.2 }, { x: 10, y: 20, width: 100, height: 100 }],
    ['a rounding overshoot at the right edge', { x: 100.2, y: 0, width: 100.4, height: 100 }, { x: 100, y: 0, width: 100, height: 100 }],
    ['a negative start', { x: -0.6, y: -3, width: 50, height: 50 }, { x: 0, y: 0, width: 50, height: 50 }],
    ['a degenerate area keeps one pixel', { x: 5, y: 5, width: 0.2, height: 0 }, { x: 5, y: 5, width: 1, height: 1 }],
    ['a start beyond the image', { x: 500, y: 500, width: 10, height: 10 }, { x: 199, y: 149, width: 1, height: 1 }],
  ])('%s', (_name, area, want) => {
    expect(sourceRect(area, 200, 150)).toEqual(want);
  });
});
