// JSON from outside: strict UTF-8 (never replaced with U+FFFD) and a bounded nesting depth, so
// no later step (stringify, PostgreSQL's jsonb parser) recurses over a hostile value.
import { JSON_DEPTH_LIMIT } from './constants.ts';

const utf8 = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true });

/** The bytes as text, or null when they are not valid UTF-8. */
export function strictUtf8(bytes: Uint8Array): string | null {
  try {
    return utf8.decode(bytes);
  } catch {
    return null;
  }
}

export const NOT_UTF8 = 'the body is not valid UTF-8';
export const TOO_DEEP = `JSON nested deeper than ${JSON_DEPTH_LIMIT} levels`;

/** Whether arrays and objects nest deeper than the limit (the top-level value is level 1). Iterative. */
export function nestedTooDeep(value: unknown, limit = JSON_DEPTH_LIMIT): boolean {
  const stack: [unknown, number][] = [[value, 1]];
  while (stack.length > 0) {
    const [v, depth] = stack.pop()!;
    if (typeof v !== 'object' || v === null) continue;
    if (depth > limit) return true;
    for (const child of Array.isArray(v) ? v : Object.values(v)) {
      if (typeof child === 'object' && child !== null) stack.push([child, depth + 1]);
    }
  }
  return false;
}
