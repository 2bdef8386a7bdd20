// Real input on the test display (xdotool over XTEST): the pointer and keys as a person's, through
// the X server and GTK rather than the driver's synthesized page events.
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

const exec = promisify(execFile);

async function xdotool(display: string, args: string[]): Promise<void> {
  await exec('xdotool', args, { env: { ...process.env, DISPLAY: display } });
}

/** A click at (x, y) in the window's coordinates: the left button unless another is named (3: right). */
export function clickAt(display: string, window: string, x: number, y: number, button = 1): Promise<void> {
  return xdotool(display, ['mousemove', '--window', window, String(x), String(y), 'click', String(button)]);
}

/** Types text with the keyboard into whatever has the focus. */
export function typeText(display: string, text: string): Promise<void> {
  return xdotool(display, ['type', '--delay', '20', text]);
}

/** Presses and releases a key combination (e.g. "ctrl+t") in the window that has the focus. */
export function pressKeys(display: string, keys: string): Promise<void> {
  return xdotool(display, ['key', '--clearmodifiers', keys]);
}

/** Asks the window manager for a new size of the window (its inner size: the window has no frame). */
export function resizeWindow(display: string, window: string, width: number, height: number): Promise<void> {
  return xdotool(display, ['windowsize', window, String(width), String(height)]);
}
