// Pages for the program's tabs on 127.0.0.1: the landing page the program is built with, a plain page
// for any other path, downloads (one held open until the test lets it end), and the list of what was
// asked for (read by the test workers). A
// page reports when it gets the focus (it asks for /focused + its path). As an HTTP proxy the server
// refuses every tunnel and logs it as "CONNECT host:port", so a program using it reaches nothing
// off this machine.
import { createServer, type ServerResponse } from 'node:http';

export const LANDING_PATH = '/landing.html';
export const REQUEST_LOG_PATH = '/requests.json';
export const DOWNLOAD_PATH = '/report.bin';
/** A file of a type no page can show, sent without a Content-Disposition. */
export const TYPED_DOWNLOAD_PATH = '/data.bin';
/** A download whose first half comes at once and the rest when the test asks RELEASE_PATH. */
export const HELD_DOWNLOAD_PATH = '/held.bin';
export const RELEASE_PATH = '/release-downloads';
export const FOCUSED_PREFIX = '/focused';
/** A page of one colour edge to edge, so that a screenshot shows where the tab's view lies. */
export const FILL_PATH = '/fill.html';
export const FILL_COLOUR = [255, 0, 255] as const;

// Also at load, for a click that came before the page's script ran.
const reportFocus = `const report = () => fetch('${FOCUSED_PREFIX}' + location.pathname);
  addEventListener('focus', report);
  if (document.hasFocus()) report();`;

export interface FixturePages {
  origin: string;
  landingPage: string;
  close(): Promise<void>;
}

const escapeHtml = (text: string) => text.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);

export async function startFixturePages(): Promise<FixturePages> {
  // Tab pages ask for this path only; the log itself is not logged.
  const requested: string[] = [];
  const held = new Set<ServerResponse>();
  const server = createServer((req, res) => {
    const path = req.url ?? '/';
    if (path === REQUEST_LOG_PATH) {
      res.writeHead(200, { 'content-type': 'application/json', 'cache-control': 'no-store' });
      res.end(JSON.stringify(requested));
      return;
    }
    if (path === RELEASE_PATH) {
      for (const download of held) download.end('z'.repeat(1024));
      held.clear();
      res.writeHead(204).end();
      return;
    }
    requested.push(path);
    if (path === HELD_DOWNLOAD_PATH) {
      res.writeHead(200, {
        'content-type': 'application/octet-stream',
        'content-disposition': 'attachment; filename="held.bin"',
        'content-length': 2048,
      });
      res.write('z'.repeat(1024));
      held.add(res);
      res.once('close', () => held.delete(res));
      return;
    }
    if (path === DOWNLOAD_PATH) {
      res.writeHead(200, {
        'content-type': 'application/octet-stream',
        'content-disposition': 'attachment; filename="report.bin"',
      });
      res.end('x'.repeat(1024));
      return;
    }
    if (path === TYPED_DOWNLOAD_PATH) {
      res.writeHead(200, { 'content-type': 'application/octet-stream' });
      res.end('y'.repeat(1024));
      return;
    }
    // Never from a cache: every navigation is seen here.
    res.writeHead(200, { 'content-type': 'text/html; charset=utf-8', 'cache-control': 'no-store' });
    const name = escapeHtml(new URL(path, 'http://fixture').pathname);
    if (name === FILL_PATH) {
      res.end(`<!doctype html><title>fill</title><script>${reportFocus}</script>
        <body style="margin:0;height:100vh;overflow:hidden;background:rgb(${FILL_COLOUR.join(',')})"></body>`);
      return;
    }
    res.end(`<!doctype html><title>${name}</title><script>${reportFocus}</script><p>${name}</p>`);
  });
  server.on('connect', (req, socket) => {
    requested.push(`CONNECT ${req.url ?? ''}`);
    socket.end('HTTP/1.1 403 Forbidden\r\ncontent-length: 0\r\n\r\n');
  });
  await new Promise<void>((ok) => server.listen(0, '127.0.0.1', ok));
  const addr = server.address();
  const origin = `http://127.0.0.1:${typeof addr === 'object' && addr ? addr.port : 0}`;
  return {
    origin,
    landingPage: `${origin}${LANDING_PATH}`,
    close: () =>
      new Promise<void>((done) => {
        server.close(() => done());
        server.closeAllConnections();
      }),
  };
}

/** Lets every held download end. */
export async function releaseDownloads(origin: string): Promise<void> {
  await fetch(`${origin}${RELEASE_PATH}`);
}

/** The paths (with their queries) the tabs have asked the fixture server for, in order. */
export async function requestedPaths(origin: string): Promise<string[]> {
  const res = await fetch(`${origin}${REQUEST_LOG_PATH}`);
  return (await res.json()) as string[];
}
