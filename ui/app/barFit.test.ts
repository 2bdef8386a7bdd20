import { describe, expect, it } from 'vitest';
import { barFit } from './barFit';

describe('barFit', () => {
  it.each([
    // 1280 wide, panel closed and open; 640 wide (the bar keeps the window's width there).
    [1264, 'wide'],
    [1000, 'wide'],
    [999, 'middle'],
    [920, 'middle'],
    [720, 'middle'],
    [719, 'narrow'],
    [640, 'narrow'],
    [0, 'narrow'],
  ] as const)('a row %d px wide is %s', (width, fit) => {
    expect(barFit(width)).toBe(fit);
  });
});
