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
const named = process.argv.slice(2);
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
    ['--import', 'tsx', '--test', `--test-concurrency=${availableParallelism()}`, ...files.map((f) => resolve(f))],
    { stdio: 'inherit', env: { ...process.env, [TEMPLATE_ENV]: template } });
  status = tests.status ?? 1;
} finally {
  rmSync(template, { recursive: true, force: true });
}
process.exit(status);
