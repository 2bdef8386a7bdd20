// The interface after its web process ended, against a normal start of the program (see
// interfaceRestart.ts). Needs Xvfb, openbox and WebKitWebDriver, as the program tests do; builds the
// interface and the program (in build-ui-program/) against a local backend first.
//   node bench/ui/interface_restart.mjs [rounds] [busy loops]
// KEEP_BENCH_DIR=1 keeps its scratch folder (the program's log is profile/program.log there).
import { register } from 'node:module';

register('./tsHooks.mjs', import.meta.url);
const { main } = await import('./interfaceRestart.ts');
await main(process.argv.slice(2));
