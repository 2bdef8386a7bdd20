// The interface's import directions, checked on the source: each folder imports only its own layer
// and the ones below it, components reach the backend and the desktop only through hooks, stores and
// actions, and no module imports itself round a circle.
import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import ts from 'typescript';
import { describe, expect, it } from 'vitest';

const uiDir = import.meta.dirname;
const SKIPPED_DIRS = new Set(['node_modules', 'dist', 'tests']);

/** An import (or re-export) of some names, or of the whole module (names null), from a module. */
interface ImportEdge {
  from: string;
  names: string[] | null;
}

interface ModuleInfo {
  imports: ImportEdge[];
  /** The names the module itself declares and exports. */
  declared: Set<string>;
  /** Re-exports: exported name -> [module, its name there]; `export *` under the key '*'. */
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
function resolveImport(file: string, written: string): string {
  if (!written.startsWith('.')) return written;
  const base = resolve(dirname(file), written);
  for (const candidate of [base, `${base}.ts`, `${base}.tsx`, join(base, 'index.ts'), join(base, 'index.tsx')]) {
    if (/\.tsx?$/.test(candidate) && existsSync(candidate)) return relative(uiDir, candidate);
  }
  return relative(uiDir, base);
}

type NamedDeclaration = ts.FunctionDeclaration | ts.ClassDeclaration | ts.InterfaceDeclaration | ts.TypeAliasDeclaration | ts.EnumDeclaration;

const isNamedDeclaration = (node: ts.Node): node is NamedDeclaration =>
  ts.isFunctionDeclaration(node) || ts.isClassDeclaration(node) || ts.isInterfaceDeclaration(node) || ts.isTypeAliasDeclaration(node) || ts.isEnumDeclaration(node);

const isExported = (node: ts.Node) =>
  ts.canHaveModifiers(node) && (ts.getModifiers(node) ?? []).some((m) => m.kind === ts.SyntaxKind.ExportKeyword);

/** The module an import or export declaration names (its `from '...'`), or null when it names none. */
const namedModule = (node: ts.ImportDeclaration | ts.ExportDeclaration): string | null =>
  ts.forEachChild(node, (child) => (ts.isStringLiteral(child) ? child.text : undefined)) ?? null;

function parseModule(file: string): ModuleInfo {
  const source = ts.createSourceFile(file, readFileSync(file, 'utf8'), ts.ScriptTarget.Latest, false);
  const info: ModuleInfo = { imports: [], declared: new Set(), reexports: new Map() };
  for (const node of source.statements) {
    if (isExported(node) && ts.isVariableStatement(node)) {
      for (const d of node.declarationList.declarations) if (ts.isIdentifier(d.name)) info.declared.add(d.name.text);
    } else if (isExported(node) && isNamedDeclaration(node) && node.name) {
      info.declared.add(node.name.text);
    } else if (ts.isImportDeclaration(node)) {
      const clause = node.importClause;
      const named = clause?.namedBindings && ts.isNamedImports(clause.namedBindings) && !clause.name ? clause.namedBindings.elements : null;
      info.imports.push({ from: resolveImport(file, namedModule(node) ?? ''), names: named ? named.map((e) => (e.propertyName ?? e.name).text) : null });
    } else if (ts.isExportDeclaration(node)) {
      const elements = node.exportClause && ts.isNamedExports(node.exportClause) ? node.exportClause.elements : null;
      const written = namedModule(node);
      if (written === null) {
        for (const e of elements ?? []) info.declared.add(e.name.text);
        continue;
      }
      const from = resolveImport(file, written);
      info.imports.push({ from, names: elements ? elements.map((e) => (e.propertyName ?? e.name).text) : null });
      const pairs = elements ? elements.map((e) => [e.name.text, (e.propertyName ?? e.name).text] as const) : [['*', '*'] as const];
      for (const [exported, original] of pairs) info.reexports.set(exported, [...(info.reexports.get(exported) ?? []), [from, original]]);
    }
  }
  return info;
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

// The folders a folder's code may import besides its own. The shared layer imports only the shared
// layer; a feature imports the shared layer and the features below it; nothing but the entry imports app/.
const SHARED = ['bridge', 'backend', 'realtime', 'rooms', 'components', 'text', 'styles'];
const FEATURES_BELOW: Readonly<Record<string, readonly string[]>> = {
  auth: [],
  chat: ['auth'],
  friends: ['chat', 'auth'],
  messages: ['friends', 'chat', 'auth'],
  profile: ['chat', 'auth'],
  settings: ['chat', 'auth'],
  browser: ['settings'],
  app: ['auth', 'browser', 'chat', 'friends', 'messages', 'profile', 'settings'],
};

function mayImport(from: string, to: string): boolean {
  if (from === to || SHARED.includes(to)) return true;
  return !SHARED.includes(from) && (FEATURES_BELOW[from] ?? []).includes(to);
}

const folderOf = (module: string): string | null => (module.includes('/') ? module.slice(0, module.indexOf('/')) : null);

describe('interface layers', () => {
  it('each folder imports only its own layer and the ones below it', () => {
    const offences: string[] = [];
    for (const [module, info] of modules) {
      const from = folderOf(module);
      if (from === null || isTest(module)) continue;
      for (const edge of info.imports) {
        const to = modules.has(edge.from) ? folderOf(edge.from) : null;
        if (to !== null && !mayImport(from, to)) offences.push(`${module} imports ${edge.from} (${from} may not use ${to})`);
      }
    }
    expect(offences).toEqual([]);
  });

  it('components import no bridge, backend client, api or services module, directly or through a barrel', () => {
    const offences: string[] = [];
    for (const [module, info] of modules) {
      if (!module.endsWith('.tsx') || isTest(module)) continue;
      for (const edge of info.imports) {
        // The module named in the import, and the ones that define what it takes from a barrel.
        const reached = edge.names ? edge.names.flatMap((n) => definingModules(edge.from, n).map((m) => [m, n] as const)) : [];
        const targets = [[edge.from, '*'] as const, ...reached.filter(([m]) => m !== edge.from)];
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
