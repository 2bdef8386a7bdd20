import { Fragment, createElement, type ReactElement } from 'react';

// A column's drawn rows are handed to React in groups (fragments, so the markup stays one row a
// child). A group whose rows are the very elements it held at the last drawing is given as the same
// element, which React passes over whole: a new row then costs its own group, not a visit to each
// row drawn above it. Rows join groups in the order the column first drew them, so a group keeps
// its rows while rows come at the end and leave at the start.

/** Rows a group holds at most. */
export const GROUP_ROWS = 8;

interface Group {
  rows: readonly ReactElement[];
  element: ReactElement;
}

export class RowGroups {
  /** Each drawn key's number, in the order keys were first drawn. */
  private readonly numbers = new Map<string, number>();
  private nextNumber = 0;
  private groups = new Map<string, Group>();

  /** Keys that have a number. */
  get size(): number {
    return this.numbers.size;
  }

  /** The groups of `rows`, whose keys are `keys[first]` on, in order. */
  group(keys: readonly string[], first: number, rows: readonly ReactElement[]): ReactElement[] {
    const next = new Map<string, Group>();
    const out: ReactElement[] = [];
    let start = 0;
    while (start < rows.length) {
      const id = this.groupOf(keys[first + start] as string);
      let end = start + 1;
      while (end < rows.length && this.groupOf(keys[first + end] as string) === id) end += 1;
      // A row drawn later between rows of one group splits it; the parts keep distinct keys.
      let key = String(id);
      for (let part = 1; next.has(key); part++) key = `${id}.${part}`;
      const before = this.groups.get(key);
      const group = before !== undefined && sameRows(before.rows, rows, start, end) ? before : made(key, rows.slice(start, end));
      next.set(key, group);
      out.push(group.element);
      start = end;
    }
    this.groups = next;
    return out;
  }

  /** Forgets the numbers of keys the column no longer holds. */
  keepOnly(live: ReadonlySet<string>): void {
    for (const key of this.numbers.keys()) if (!live.has(key)) this.numbers.delete(key);
  }

  private groupOf(key: string): number {
    let number = this.numbers.get(key);
    if (number === undefined) {
      number = this.nextNumber++;
      this.numbers.set(key, number);
    }
    return Math.floor(number / GROUP_ROWS);
  }
}

function made(key: string, rows: readonly ReactElement[]): Group {
  return { rows, element: createElement(Fragment, { key }, rows) };
}

function sameRows(held: readonly ReactElement[], rows: readonly ReactElement[], start: number, end: number): boolean {
  if (held.length !== end - start) return false;
  for (let i = start; i < end; i++) if (held[i - start] !== rows[i]) return false;
  return true;
}
