// Frame codec against the pinned client's own serializer.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import { decode, encode, type Vsn } from '../src/realtime/codec.ts';

type Encoded = ArrayBuffer | string;
const require = createRequire(import.meta.url);
const Serializer = (require('@supabase/realtime-js/dist/main/lib/serializer.js') as {
  default: new () => { encode(msg: object, cb: (out: Encoded) => void): void; decode(raw: Encoded, cb: (msg: object) => void): void };
}).default;
const serializer = new Serializer();
const clientEncode = (msg: object): Encoded => {
  let out: Encoded = '';
  serializer.encode(msg, (o) => (out = o));
  return out;
};

test('decodes what realtime-js sends: text arrays and the binary user broadcast push', () => {
  const cases: [string, object][] = [
    ['join', { join_ref: '1', ref: '1', topic: 'realtime:vorlane:room:ab', event: 'phx_join', payload: { config: { private: true } } }],
    ['heartbeat', { join_ref: null, ref: '7', topic: 'phoenix', event: 'heartbeat', payload: {} }],
    ['broadcast (binary)', { join_ref: '1', ref: '2', topic: 'realtime:vorlane:pair:a__b', event: 'broadcast', payload: { type: 'broadcast', event: 'sys', payload: { kind: 'dm', text: 'héllo ✓' } } }],
  ];
  for (const [name, msg] of cases) {
    const out = clientEncode(msg);
    const binary = typeof out !== 'string';
    const d = decode(binary ? Buffer.from(out) : Buffer.from(out), binary, '2.0.0');
    assert.ok(d.ok, name);
    const m = msg as { join_ref: string | null; ref: string; topic: string; event: string; payload: object };
    assert.deepEqual(d.frame, { joinRef: m.join_ref, ref: m.ref, topic: m.topic, event: m.event, payload: m.payload }, name);
  }
  assert.equal(typeof clientEncode(cases[2]![1]), 'object', 'client broadcasts really are binary');
});

test('the client decodes what we encode, in both protocol versions', () => {
  const frame = { joinRef: null, ref: null, topic: 'realtime:t', event: 'broadcast', payload: { type: 'broadcast', event: 'msg', payload: { id: 1 } } };
  let got: object = {};
  serializer.decode(encode(frame, '2.0.0'), (m) => (got = m));
  assert.deepEqual(got, { join_ref: null, ref: null, topic: 'realtime:t', event: 'broadcast', payload: frame.payload });
  assert.deepEqual(JSON.parse(encode(frame, '1.0.0')), { join_ref: null, ref: null, topic: 'realtime:t', event: 'broadcast', payload: frame.payload });
});

test('refuses frames that do not parse, with a reason', () => {
  const cases: [string, Buffer, boolean, Vsn][] = [
    ['not JSON', Buffer.from('{oops'), false, '2.0.0'],
    ['short array', Buffer.from('[1,2]'), false, '2.0.0'],
    ['object in 2.0.0', Buffer.from('{"topic":"a","event":"b","payload":{}}'), false, '2.0.0'],
    ['array in 1.0.0', Buffer.from('[null,null,"a","b",{}]'), false, '1.0.0'],
    ['payload not an object', Buffer.from('[null,"1","a","b",5]'), false, '2.0.0'],
    ['number topic', Buffer.from('[null,"1",3,"b",{}]'), false, '2.0.0'],
    ['binary in 1.0.0', Buffer.from([3, 0, 0, 0, 0, 0, 1]), true, '1.0.0'],
    ['unknown binary kind', Buffer.from([9, 0, 0, 0, 0, 0, 1]), true, '2.0.0'],
    ['lengths past the end', Buffer.from([3, 50, 0, 0, 0, 0, 1, 65]), true, '2.0.0'],
    ['binary payload encoding', Buffer.from([3, 0, 0, 1, 1, 0, 0, 116, 101]), true, '2.0.0'],
    ['bad JSON payload', Buffer.from([3, 0, 0, 1, 1, 0, 1, 116, 101, 123]), true, '2.0.0'],
  ];
  for (const [name, data, binary, vsn] of cases) {
    const d = decode(data, binary, vsn);
    assert.equal(d.ok, false, name);
    if (!d.ok) assert.ok(d.reason.length > 0, name);
  }
});
