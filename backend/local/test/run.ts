// Runs the test files (all of test/, or those named) side by side, one process each. A backend's
// first start makes its database (initdb and every migration, most of its time), so that is done
// once here, in a folder each test's startBackend() copies (harness.ts); the first start itself is
// what cli.test.ts tests.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { availableParallelism, tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { BIN, TEMPLATE_ENV } from './harness.ts';

const here = import.meta.dirname;
// Arguments: test files, and options for node's test runner (--test-reporter=spec, say).
const args = process.argv.slice(2);
const options = args.filter((a) => a.startsWith('--'));
const named = args.filter((a) => !a.startsWith('--')).map((f) => resolve(f));
const files = named.length > 0 ? named : readdirSync(here).filter((f) => f.endsWith('.test.ts')).sort().map((f) => join(here, f));

const template = mkdtempSync(join(tmpdir(), 'vorlane-backend-template-'));
let status = 1;
try {
  const made = spawnSync(BIN, ['start', '--data', template, '--port', '0', '--workers', '1'], { stdio: ['ignore', 'ignore', 'inherit'] });
  if (made.status !== 0) throw new Error('the template backend did not start');
  if (spawnSync(BIN, ['stop', '--data', template], { stdio: 'inherit' }).status !== 0) throw new Error('the template backend did not stop');
  // Every copy makes keys of its own at its start.
  rmSync(join(template, 'secrets.json'));
  const tests = spawnSync(process.execPath,
    // A file's process ends with its last test: a realtime push that is never answered (an access
    // token sent to a channel the server then closes) keeps a timer as long as the event ceiling.
    ['--import', 'tsx', '--test', '--test-force-exit', `--test-concurrency=${availableParallelism()}`, ...options, ...files],
    { stdio: 'inherit', env: { ...process.env, [TEMPLATE_ENV]: template } });
  status = tests.status ?? 1;
} finally {
  // Also after a start that failed half-way (its database may be up).
  spawnSync(BIN, ['stop', '--data', template], { stdio: 'ignore' });
  rmSync(template, { recursive: true, force: true });
}
process.exit(status);
