// The server's modules import one another one way only: an import circle (type imports included)
// makes load order decide what a module sees and ties the modules of a circle into one.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { test } from 'node:test';

const SRC = resolve(import.meta.dirname, '../src');
// `import … from '…'`, `export … from '…'`, `import '…'` and `import('…')` of a relative path.
const SPECIFIER = /\b(?:import|export)\s[^'";]*?\bfrom\s*['"](\.{1,2}\/[^'"]+)['"]|\bimport\s*(?:\(\s*)?['"](\.{1,2}\/[^'"]+)['"]/g;

function modules(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
    const path = join(dir, e.name);
    return e.isDirectory() ? modules(path) : e.name.endsWith('.ts') ? [path] : [];
  });
}

/** Each module's imports of other modules of src/. */
function importGraph(root: string): Map<string, string[]> {
  const files = modules(root);
  const known = new Set(files);
  return new Map(files.map((file) => {
    const text = readFileSync(file, 'utf8');
    const targets = [...text.matchAll(SPECIFIER)].map((m) => resolve(dirname(file), (m[1] ?? m[2])!));
    return [file, [...new Set(targets.filter((t) => known.has(t)))]];
  }));
}

/** Every circle the graph has, each as the path that closes it (depth-first, each edge once). */
function circles(graph: Map<string, string[]>): string[][] {
  const found: string[][] = [];
  const state = new Map<string, 'open' | 'done'>();
  const path: string[] = [];
  const visit = (node: string): void => {
    state.set(node, 'open');
    path.push(node);
    for (const next of graph.get(node) ?? []) {
      const s = state.get(next);
      if (s === 'open') found.push([...path.slice(path.indexOf(next)), next]);
      else if (s === undefined) visit(next);
    }
    path.pop();
    state.set(node, 'done');
  };
  for (const node of graph.keys()) if (!state.has(node)) visit(node);
  return found;
}

test('no module of src/ imports itself through others', () => {
  const graph = importGraph(SRC);
  assert.ok(graph.size > 20, 'the modules of src/ are found');
  assert.ok([...graph.values()].some((targets) => targets.length > 0), 'their imports are read');
  const named = circles(graph).map((c) => c.map((f) => relative(SRC, f)).join(' -> '));
  assert.deepEqual(named, []);
});

test('a circle is found however it closes', () => {
  const cases: [edges: Record<string, string[]>, expected: string[][]][] = [
    [{ a: ['b'], b: ['c'], c: [] }, []],
    [{ a: ['b', 'c'], b: ['c'], c: [] }, []],
    [{ a: ['a'] }, [['a', 'a']]],
    [{ a: ['b'], b: ['a'] }, [['a', 'b', 'a']]],
    [{ a: ['b'], b: ['c'], c: ['a'] }, [['a', 'b', 'c', 'a']]],
    [{ x: ['a'], a: ['b'], b: ['c'], c: ['b'] }, [['b', 'c', 'b']]],
  ];
  for (const [edges, expected] of cases) {
    assert.deepEqual(circles(new Map(Object.entries(edges))), expected, JSON.stringify(edges));
  }
});
