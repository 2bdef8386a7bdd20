// Chat panel render benchmark: a 500-message room history drawn by the chat panel, against 500
// plain divs drawn in the same page and run; and one live message added to the open panel, against
// the same row's markup appended to a copy of the drawn rows. Prints the medians and their ratios.
//   node bench/ui/chat_render.mjs [rounds]
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const uiDir = resolve(here, '../../ui');
const require = createRequire(join(uiDir, 'package.json'));
const esbuild = require('esbuild');
const { chromium } = require('playwright-core');

const rounds = Number(process.argv[2] ?? 15);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const bundle = await esbuild.build({
  entryPoints: [join(here, 'chatRenderEntry.tsx')],
  bundle: true,
  write: false,
  format: 'iife',
  jsx: 'automatic',
  minify: true,
  define: { 'process.env.NODE_ENV': '"production"' },
  nodePaths: [join(uiDir, 'node_modules')],
  loader: { '.css': 'css' },
  outdir: 'out',
  logLevel: 'error',
});
const script = bundle.outputFiles.find((f) => f.path.endsWith('.js')).text;
const styles = bundle.outputFiles.filter((f) => f.path.endsWith('.css')).map((f) => f.text).join('\n');
const { readFileSync } = await import('node:fs');
const appCss = readFileSync(join(uiDir, 'styles/app.css'), 'utf8');

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--disable-quic', '--no-first-run'],
});
try {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  // A cross-origin isolated page: its clock ticks in microseconds instead of tenths of a millisecond.
  const html = `<!doctype html><html><head><style>${appCss}\n${styles}</style></head><body></body></html>`;
  await page.route('http://localhost/bench', (route) =>
    route.fulfill({
      contentType: 'text/html',
      headers: { 'cross-origin-opener-policy': 'same-origin', 'cross-origin-embedder-policy': 'require-corp' },
      body: html,
    }),
  );
  await page.goto('http://localhost/bench');
  if (!(await page.evaluate(() => crossOriginIsolated))) throw new Error('the page is not cross-origin isolated');
  await page.addScriptTag({ content: script });
  const r = await page.evaluate((n) => window.runChatRenderBench(n), rounds);
  if (!r.newest) throw new Error('the panel did not draw the newest message of the history');
  const p = median(r.panel);
  const b = median(r.baseline);
  const l = median(r.live);
  const lb = median(r.liveBaseline);
  console.log(`chat panel, 500-message history: median ${p.toFixed(1)} ms over ${rounds} rounds (${r.rowsDrawn} rows drawn)`);
  console.log(`baseline, 500 plain divs:        median ${b.toFixed(1)} ms`);
  console.log(`ratio panel / baseline: ${(p / b).toFixed(2)} (goal <= 2)`);
  console.log(`one live message added:          median ${l.toFixed(3)} ms (goal <= 0.2 ms)`);
  console.log(`floor, the same row added as markup: median ${lb.toFixed(3)} ms`);
  console.log(`ratio live message / floor: ${(l / lb).toFixed(2)}`);
} finally {
  await browser.close();
}
