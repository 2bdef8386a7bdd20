// Phoenix channel frames: protocol 1.0.0 (JSON objects) and 2.0.0 (JSON arrays plus the binary
// "user broadcast push" frame that realtime-js uses for client broadcasts).
import { nestedTooDeep, strictUtf8, TOO_DEEP } from '../json.ts';

export type Vsn = '1.0.0' | '2.0.0';

export interface Frame {
  joinRef: string | null;
  ref: string | null;
  topic: string;
  event: string;
  payload: Record<string, unknown>;
}

/** A refused frame; `frame` is its envelope when that could be read, so the refusal can answer its ref. */
export type Decoded = { ok: true; frame: Frame } | { ok: false; reason: string; frame?: Frame };

const USER_BROADCAST_PUSH = 3;
const JSON_ENCODING = 1;
const PUSH_HEADER = 7; // kind + five lengths + encoding

const isRef = (v: unknown): v is string | null => v === null || v === undefined || typeof v === 'string';
const isPayload = (v: unknown): v is Record<string, unknown> => typeof v === 'object' && v !== null && !Array.isArray(v);

function fromParts(joinRef: unknown, ref: unknown, topic: unknown, event: unknown, payload: unknown): Decoded {
  if (!isRef(joinRef) || !isRef(ref)) return { ok: false, reason: 'join_ref and ref must be strings or null' };
  if (typeof topic !== 'string' || typeof event !== 'string') return { ok: false, reason: 'topic and event must be strings' };
  if (!isPayload(payload)) return { ok: false, reason: 'payload must be an object' };
  return checked({ joinRef: joinRef ?? null, ref: ref ?? null, topic, event, payload });
}

function checked(frame: Frame): Decoded {
  return nestedTooDeep(frame.payload) ? { ok: false, reason: TOO_DEEP, frame } : { ok: true, frame };
}

function decodeBinary(buf: Buffer): Decoded {
  if (buf.length < PUSH_HEADER || buf[0] !== USER_BROADCAST_PUSH) return { ok: false, reason: 'unsupported binary frame' };
  const [jr, rf, tp, ev, md] = [buf[1]!, buf[2]!, buf[3]!, buf[4]!, buf[5]!];
  if (buf[6] !== JSON_ENCODING) return { ok: false, reason: 'only JSON broadcast payloads are supported' };
  let off = PUSH_HEADER;
  const take = (n: number): string => {
    if (off + n > buf.length) throw new RangeError('frame shorter than its header says');
    const s = buf.toString('utf8', off, off + n);
    off += n;
    return s;
  };
  try {
    const joinRef = take(jr);
    const ref = take(rf);
    const topic = take(tp);
    const userEvent = take(ev);
    const meta = take(md);
    const text = strictUtf8(buf.subarray(off));
    if (text === null) return { ok: false, reason: 'the payload is not valid UTF-8' };
    const payload: unknown = JSON.parse(text);
    const body: Record<string, unknown> = { type: 'broadcast', event: userEvent, payload };
    if (meta) body.meta = JSON.parse(meta);
    return checked({ joinRef: joinRef || null, ref: ref || null, topic, event: 'broadcast', payload: body });
  } catch (e) {
    return { ok: false, reason: e instanceof Error ? e.message : 'bad binary frame' };
  }
}

export function decode(data: Buffer, isBinary: boolean, vsn: Vsn): Decoded {
  if (isBinary) return vsn === '2.0.0' ? decodeBinary(data) : { ok: false, reason: 'binary frames need protocol 2.0.0' };
  let msg: unknown;
  try {
    msg = JSON.parse(data.toString('utf8'));
  } catch {
    return { ok: false, reason: 'frame is not JSON' };
  }
  if (vsn === '2.0.0') {
    if (!Array.isArray(msg) || msg.length !== 5) return { ok: false, reason: 'expected [join_ref, ref, topic, event, payload]' };
    return fromParts(msg[0], msg[1], msg[2], msg[3], msg[4]);
  }
  if (!isPayload(msg)) return { ok: false, reason: 'expected {topic, event, payload, ref}' };
  return fromParts(msg.join_ref, msg.ref, msg.topic, msg.event, msg.payload);
}

export function encode(f: Frame, vsn: Vsn): string {
  return vsn === '2.0.0'
    ? JSON.stringify([f.joinRef, f.ref, f.topic, f.event, f.payload])
    : JSON.stringify({ join_ref: f.joinRef, ref: f.ref, topic: f.topic, event: f.event, payload: f.payload });
}
