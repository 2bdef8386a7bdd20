// One realtime socket on in-memory stand-ins: a client that sends frames faster than they are handled
// is not read any further until the server has caught up, so its frames never pile up in memory.
import assert from 'node:assert/strict';
import { EventEmitter } from 'node:events';
import type { Duplex } from 'node:stream';
import { test } from 'node:test';
import type WebSocket from 'ws';
import { REALTIME_FRAMES_WAITING } from '../src/constants.ts';
import type { Ctx } from '../src/context.ts';
import { Connection } from '../src/realtime/connection.ts';

test('a socket whose frames wait to be handled is paused, and read again once they are', async () => {
  const sent: string[] = [];
  const ws = Object.assign(new EventEmitter(), {
    OPEN: 1, readyState: 1, isPaused: false,
    send: (t: string) => void sent.push(t), pause() { this.isPaused = true; }, resume() { this.isPaused = false; },
  });
  new Connection({} as Ctx, ws as unknown as WebSocket, {} as Duplex, '2.0.0', 'key', '127.0.0.1');
  const heartbeat = (i: number): Buffer => Buffer.from(JSON.stringify([null, String(i), 'phoenix', 'heartbeat', {}]));
  for (let i = 0; i < REALTIME_FRAMES_WAITING - 1; i++) ws.emit('message', heartbeat(i), false);
  assert.equal(ws.isPaused, false);
  ws.emit('message', heartbeat(REALTIME_FRAMES_WAITING), false);
  assert.equal(ws.isPaused, true, 'paused with a full queue');
  for (let i = 0; i < 200 && sent.length < REALTIME_FRAMES_WAITING; i++) await new Promise((r) => setImmediate(r));
  assert.equal(sent.length, REALTIME_FRAMES_WAITING, 'every frame answered');
  assert.equal(ws.isPaused, false, 'read again');
});
