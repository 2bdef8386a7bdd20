// What the X server shows, read back as pixels (xwd, netpbm): the whole window as a person sees it,
// the tab pages (native views over the interface) included, which the driver's screenshot leaves out.
import { execFile, spawn } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { promisify } from 'node:util';

const exec = promisify(execFile);

export interface Rect {
  x: number;
  y: number;
  width: number;
  height: number;
}

export interface Shot {
  width: number;
  height: number;
  /** RGB, 3 bytes a pixel, rows top to bottom. */
  rgb: Buffer;
}

export type Rgb = readonly [number, number, number];

/** Parses a binary PPM (P6) of 8 or 16 bits a sample (xwdtopnm writes 16 for some visuals). */
export function parsePpm(data: Buffer): Shot {
  const header = /^P6\s+(\d+)\s+(\d+)\s+(\d+)\s/.exec(data.subarray(0, 64).toString('latin1'));
  if (!header || (header[3] !== '255' && header[3] !== '65535')) {
    throw new Error(`not a binary PPM: ${JSON.stringify(data.subarray(0, 20).toString('latin1'))}`);
  }
  const width = Number(header[1]);
  const height = Number(header[2]);
  const samples = data.subarray(header[0].length);
  if (header[3] === '255') return { width, height, rgb: samples.subarray(0, width * height * 3) };
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0; i < rgb.length; i++) rgb[i] = samples[i * 2] ?? 0; // the high byte of each sample
  return { width, height, rgb };
}

async function ppmOf(display: string, xwdArgs: string[]): Promise<Shot> {
  const { stdout } = await exec('sh', ['-c', `xwd -silent ${xwdArgs.join(' ')} | xwdtopnm 2>/dev/null`], {
    env: { ...process.env, DISPLAY: display },
    encoding: 'buffer',
    maxBuffer: 64 << 20,
  });
  return parsePpm(stdout);
}

/** The window's pixels as they are on the screen (a window with no compositor draws straight to it). */
export const windowShot = (display: string, window: string) => ppmOf(display, ['-id', window]);

/** The whole screen. */
export const screenShot = (display: string) => ppmOf(display, ['-root']);

export function pixel(shot: Shot, x: number, y: number): Rgb {
  const at = (y * shot.width + x) * 3;
  return [shot.rgb[at] ?? 0, shot.rgb[at + 1] ?? 0, shot.rgb[at + 2] ?? 0];
}

const same = (a: Rgb, b: Rgb) => a[0] === b[0] && a[1] === b[1] && a[2] === b[2];

/** The smallest rectangle holding every pixel of exactly `colour`, or null when there is none. */
export function boxOfColour(shot: Shot, colour: Rgb): Rect | null {
  let left = Infinity;
  let top = Infinity;
  let right = -1;
  let bottom = -1;
  for (let y = 0; y < shot.height; y++) {
    for (let x = 0; x < shot.width; x++) {
      if (!same(pixel(shot, x, y), colour)) continue;
      left = Math.min(left, x);
      right = Math.max(right, x);
      top = Math.min(top, y);
      bottom = Math.max(bottom, y);
    }
  }
  return right < 0 ? null : { x: left, y: top, width: right - left + 1, height: bottom - top + 1 };
}

/** The distinct colours inside `rect` (clipped to the shot), up to `limit`. */
export function coloursIn(shot: Shot, rect: Rect, limit = 64): Set<string> {
  const colours = new Set<string>();
  const x0 = Math.max(0, Math.floor(rect.x));
  const y0 = Math.max(0, Math.floor(rect.y));
  const x1 = Math.min(shot.width, Math.ceil(rect.x + rect.width));
  const y1 = Math.min(shot.height, Math.ceil(rect.y + rect.height));
  for (let y = y0; y < y1 && colours.size < limit; y++) {
    for (let x = x0; x < x1 && colours.size < limit; x++) colours.add(pixel(shot, x, y).join(','));
  }
  return colours;
}

/** How many pixels inside `rect` are strongly coloured (far from any grey). */
export function saturatedPixels(shot: Shot, rect: Rect): number {
  let count = 0;
  for (let y = Math.max(0, Math.floor(rect.y)); y < Math.min(shot.height, Math.ceil(rect.y + rect.height)); y++) {
    for (let x = Math.max(0, Math.floor(rect.x)); x < Math.min(shot.width, Math.ceil(rect.x + rect.width)); x++) {
      const [r, g, b] = pixel(shot, x, y);
      if (Math.max(r, g, b) - Math.min(r, g, b) > 96) count++;
    }
  }
  return count;
}

/** The share (0 to 1) of the pixels inside `rect` that differ between two shots of one screen. */
export function changedShare(before: Shot, after: Shot, rect: Rect): number {
  let changed = 0;
  let all = 0;
  for (let y = Math.max(0, rect.y); y < Math.min(after.height, rect.y + rect.height); y++) {
    for (let x = Math.max(0, rect.x); x < Math.min(after.width, rect.x + rect.width); x++) {
      all++;
      if (!same(pixel(before, x, y), pixel(after, x, y))) changed++;
    }
  }
  return all === 0 ? 0 : changed / all;
}

export function intersects(a: Rect, b: Rect): boolean {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

export function inside(inner: Rect, outer: Rect): boolean {
  return (
    inner.x >= outer.x &&
    inner.y >= outer.y &&
    inner.x + inner.width <= outer.x + outer.width &&
    inner.y + inner.height <= outer.y + outer.height
  );
}

/** Keeps a shot as a PNG (netpbm's pnmtopng). */
export async function savePng(shot: Shot, path: string): Promise<void> {
  const ppm = Buffer.concat([Buffer.from(`P6\n${shot.width} ${shot.height}\n255\n`, 'latin1'), shot.rgb]);
  const png = await new Promise<Buffer>((ok, fail) => {
    const child = spawn('pnmtopng', [], { stdio: ['pipe', 'pipe', 'ignore'] });
    const out: Buffer[] = [];
    child.stdout.on('data', (d: Buffer) => out.push(d));
    child.once('error', fail);
    child.once('close', (code) => (code === 0 ? ok(Buffer.concat(out)) : fail(new Error(`pnmtopng exit ${code}`))));
    child.stdin.end(ppm);
  });
  writeFileSync(path, png);
}
