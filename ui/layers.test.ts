// The interface's import directions, checked on the source: components reach the backend and the
// desktop only through stores, hooks and actions, and no module imports itself round a circle.
import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import ts from 'typescript';
import { describe, expect, it } from 'vitest';

const uiDir = import.meta.dirname;
const SKIPPED_DIRS = new Set(['node_modules', 'dist', 'tests']);

/** An import of one name (or of the whole module, name null) from a module, as written. */
interface ImportEdge {
  from: string;
  names: string[] | null;
  typeOnly: boolean;
}

interface ModuleInfo {
  imports: ImportEdge[];
  /** The names the module itself declares and exports. */
  declared: Set<string>;
  /** Re-exports: exported name -> [module, its name there]; `*` re-exports under the key '*'. */
  reexports: Map<string, Array<[string, string]>>;
}

function sourceFiles(dir: string): string[] {
  return readdirSync(dir).flatMap((entry) => {
    const path = join(dir, entry);
    if (statSync(path).isDirectory()) return SKIPPED_DIRS.has(entry) ? [] : sourceFiles(path);
    return /\.tsx?$/.test(entry) && !/\.d\.ts$/.test(entry) ? [path] : [];
  });
}

const isTest = (file: string) => /\.test\.tsx?$/.test(file);

/** The ui-relative path of a relative import, or the package name of any other. */
function resolveImport(file: string, spec: string): string {
  if (!spec.startsWith('.')) return spec;
  const base = resolve(dirname(file), spec);
  for (const candidate of [base, `${base}.ts`, `${base}.tsx`, join(base, 'index.ts'), join(base, 'index.tsx')]) {
    if (/\.tsx?$/.test(candidate) && existsSync(candidate)) return relative(uiDir, candidate);
  }
  return relative(uiDir, base);
}

function parseModule(file: string): ModuleInfo {
  const source = ts.createSourceFile(file, readFileSync(file, 'utf8'), ts.ScriptTarget.Latest, false);
  const imports: ImportEdge[] = [];
  const reexports = new Map<string, Array<[string, string]>>();
  const declared = new Set<string>();
  for (const node of source.statements) {
    const exported = ts.canHaveModifiers(node) && ts.getModifiers(node)?.some((m) => m.kind === ts.SyntaxKind.ExportKeyword);
    if (exported && ts.isVariableStatement(node)) {
      for (const d of node.declarationList.declarations) if (ts.isIdentifier(d.name)) declared.add(d.name.text);
    } else if (exported && 'name' in node && node.name && ts.isIdentifier(node.name as ts.Node)) {
      declared.add((node.name as ts.Identifier).text);
    } else if (ts.isExportDeclaration(node) && !node.moduleSpecifier && node.exportClause && ts.isNamedExports(node.exportClause)) {
      for (const e of node.exportClause.elements) declared.add(e.name.text);
    }
    if (ts.isImportDeclaration(node) && ts.isStringLiteral(node.moduleSpecifier)) {
      const from = resolveImport(file, node.moduleSpecifier.text);
      const clause = node.importClause;
      const bindings = clause?.namedBindings;
      const names = bindings && ts.isNamedImports(bindings) && !clause.name ? bindings.elements.map((e) => (e.propertyName ?? e.name).text) : null;
      const typeOnly = Boolean(clause?.isTypeOnly) || (bindings !== undefined && ts.isNamedImports(bindings) && !clause?.name && bindings.elements.every((e) => e.isTypeOnly));
      imports.push({ from, names, typeOnly });
    } else if (ts.isExportDeclaration(node) && node.moduleSpecifier && ts.isStringLiteral(node.moduleSpecifier)) {
      const from = resolveImport(file, node.moduleSpecifier.text);
      const clause = node.exportClause;
      const elements = clause && ts.isNamedExports(clause) ? clause.elements : null;
      imports.push({ from, names: elements ? elements.map((e) => (e.propertyName ?? e.name).text) : null, typeOnly: node.isTypeOnly });
      for (const [exported, original] of elements ? elements.map((e) => [e.name.text, (e.propertyName ?? e.name).text] as const) : [['*', '*'] as const]) {
        reexports.set(exported, [...(reexports.get(exported) ?? []), [from, original]]);
      }
    }
  }
  return { imports, declared, reexports };
}

const files = sourceFiles(uiDir);
const modules = new Map(files.map((f) => [relative(uiDir, f), parseModule(f)]));

/** The modules that define `name` as `module` exports it, following re-exports (barrels). */
function definingModules(module: string, name: string): string[] {
  const info = modules.get(module);
  if (!info || info.declared.has(name)) return [module];
  const named = info.reexports.get(name);
  if (named) return named.flatMap(([from, original]) => definingModules(from, original));
  for (const [from] of info.reexports.get('*') ?? []) {
    const found = definingModules(from, name);
    if (found.some((m) => !modules.has(m) || modules.get(m)?.declared.has(name))) return found;
  }
  return [module];
}

// What a component may not reach: the desktop bridge, the backend client and its services, the
// realtime channels, any api module and any module that wires api objects together. Of ui/backend/
// a component may read only what does no I/O: the account rules, the error texts, the profile shape.
const BACKEND_PURE = new Set(['backend/accountRules.ts', 'backend/errors.ts', 'backend/profile.ts']);

function forbiddenForComponents(module: string): string | null {
  if (module.startsWith('bridge/')) return 'the desktop bridge';
  if (module === '@supabase/supabase-js') return 'the backend library';
  if (module.startsWith('backend/') && !BACKEND_PURE.has(module)) return 'the backend client and its services';
  if (module.startsWith('realtime/')) return 'the realtime channel registry';
  if (/(^|\/)api\//.test(module) || /Api\.tsx?$/.test(module)) return 'an api module';
  if (/(^|\/)(services|\w+Services)\.ts$/.test(module)) return 'a services module';
  return null;
}

describe('interface layers', () => {
  it('components import no bridge, backend client, api or services module, directly or through a barrel', () => {
    const offences: string[] = [];
    for (const [module, info] of modules) {
      if (!module.endsWith('.tsx') || isTest(module)) continue;
      for (const edge of info.imports) {
        const targets = edge.names ? edge.names.flatMap((n) => definingModules(edge.from, n).map((m) => [m, n] as const)) : [[edge.from, '*'] as const];
        for (const [target, name] of targets) {
          const why = forbiddenForComponents(target);
          if (why) offences.push(`${module} imports ${name === '*' ? '' : `${name} of `}${target} (${why})`);
        }
      }
    }
    expect(offences).toEqual([]);
  });

  it('no module imports itself round a circle', () => {
    const graph = new Map([...modules].filter(([m]) => !isTest(m)).map(([m, info]) => [m, [...new Set(info.imports.map((e) => e.from))].filter((f) => modules.has(f))]));
    expect(circles(graph)).toEqual([]);
  });
});

/** Every strongly connected group of more than one module (or a module importing itself). */
function circles(graph: Map<string, string[]>): string[] {
  let next = 0;
  const index = new Map<string, number>();
  const low = new Map<string, number>();
  const stack: string[] = [];
  const onStack = new Set<string>();
  const found: string[] = [];
  const visit = (v: string) => {
    index.set(v, next);
    low.set(v, next++);
    stack.push(v);
    onStack.add(v);
    for (const w of graph.get(v) ?? []) {
      if (!index.has(w)) {
        visit(w);
        low.set(v, Math.min(low.get(v)!, low.get(w)!));
      } else if (onStack.has(w)) low.set(v, Math.min(low.get(v)!, index.get(w)!));
    }
    if (low.get(v) === index.get(v)) {
      const group: string[] = [];
      let w: string;
      do {
        w = stack.pop()!;
        onStack.delete(w);
        group.push(w);
      } while (w !== v);
      if (group.length > 1 || graph.get(v)?.includes(v)) found.push(group.sort().join(' -> '));
    }
  };
  for (const v of graph.keys()) if (!index.has(v)) visit(v);
  return found.sort();
}
