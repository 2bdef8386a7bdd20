// Chat panel render benchmark, against the panel's own DOM floor measured in the same page and run:
//  - history: the panel drawn with a room history of 100, 500 and 5,000 messages, against the
//    markup it ends up with (the drawn rows, spacers, head and compose row) set once with innerHTML;
//  - live message: one message added to the open panel, against the same row's markup appended to
//    a copy of the drawn panel.
// Prints medians over the rounds and the ratios to the floor (goal <= 1.5 for both).
//   node bench/ui/chat_render.mjs [rounds]
import { createRequire } from 'node:module';
import { readFileSync } from 'node:fs';
import { loadavg } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const uiDir = resolve(here, '../../ui');
const require = createRequire(join(uiDir, 'package.json'));
const esbuild = require('esbuild');
const { chromium } = require('playwright-core');

const rounds = Number(process.argv[2] ?? 201);
const SIZES = [100, 500, 5000];
const quantile = (xs, q) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * q))];
const median = (xs) => quantile(xs, 0.5);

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
  const results = await page.evaluate(({ sizes, n }) => window.runChatRenderBench(sizes, n), { sizes: SIZES, n: rounds });
  const [one, five, fifteen] = loadavg();
  console.log(`chat panel against its DOM floor, ${rounds} rounds each; load average ${one.toFixed(2)} ${five.toFixed(2)} ${fifteen.toFixed(2)}`);
  const line = (name, side, floor) => {
    const paired = side.map((t, i) => t / floor[i]);
    const ratio = median(side) / median(floor);
    console.log(
      `  ${name.padEnd(34)} ${median(side).toFixed(3).padStart(8)} ms  floor ${median(floor).toFixed(3).padStart(8)} ms` +
        `  ratio ${ratio.toFixed(2)} (rounds p25-p75 ${quantile(paired, 0.25).toFixed(2)}-${quantile(paired, 0.75).toFixed(2)}, goal <= 1.5)`,
    );
  };
  for (const r of results) {
    if (!r.newest) throw new Error(`the panel did not draw the newest message of the ${r.count}-message history`);
    console.log(`${r.count} messages in the history (${r.held} held, ${r.rowsDrawn} rows drawn${r.settled ? '' : ', NOT settled when its timing ended'}):`);
    line('history drawn', r.panel, r.floor);
    line('one live message', r.live.panel, r.live.floor);
  }
} finally {
  await browser.close();
}
