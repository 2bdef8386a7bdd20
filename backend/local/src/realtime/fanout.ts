// Server-to-client WebSocket framing (RFC 6455 section 5.2): a broadcast is framed once per
// protocol version and the same bytes go to every socket, batched with the broadcasts queued
// beside it, so a socket gets one write per batch rather than one per message.
const FIN_TEXT = 0x81;
const LEN_16 = 126;
const LEN_64 = 127;

/** One unmasked text frame holding `text`. */
export function textFrame(text: string): Buffer {
  const len = Buffer.byteLength(text);
  const head = len < LEN_16 ? 2 : len <= 0xffff ? 4 : 10;
  const frame = Buffer.allocUnsafe(head + len);
  frame[0] = FIN_TEXT;
  if (head === 2) {
    frame[1] = len;
  } else if (head === 4) {
    frame[1] = LEN_16;
    frame.writeUInt16BE(len, 2);
  } else {
    frame[1] = LEN_64;
    frame.writeBigUInt64BE(BigInt(len), 2);
  }
  frame.write(text, head, 'utf8');
  return frame;
}
