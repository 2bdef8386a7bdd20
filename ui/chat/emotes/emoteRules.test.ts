import { describe, expect, it } from 'vitest';
import { CODE_INVALID, EMOTE_MAX_BYTES, IMAGE_BAD_TYPE, IMAGE_TOO_BIG, checkNewEmote, emoteObjectPath } from './emoteRules';

const file = (name: string, size = 100) => ({ name, size });

describe('checkNewEmote', () => {
  it.each([
    ['a one-letter code', 'a', file('x.png'), CODE_INVALID],
    ['a 33-letter code', 'a'.repeat(33), file('x.png'), CODE_INVALID],
    ['a hyphen', 'my-face', file('x.png'), CODE_INVALID],
    ['an inner space', 'my face', file('x.png'), CODE_INVALID],
    ['a bmp file', 'MyFace', file('photo.bmp'), IMAGE_BAD_TYPE],
    ['a name without a dot', 'MyFace', file('photo'), IMAGE_BAD_TYPE],
    ['one byte over 1 MiB', 'MyFace', file('x.png', EMOTE_MAX_BYTES + 1), IMAGE_TOO_BIG],
  ])('refuses %s', (_name, code, f, error) => {
    expect(checkNewEmote(code, f)).toEqual({ ok: false, error });
  });

  it.each([
    ['trims the code, a 32-letter code', `  ${'a'.repeat(32)}  `, file('x.gif'), 'a'.repeat(32), 'gif'],
    ['an upper-case JPEG extension', 'My_Face2', file('photo.JPEG'), 'My_Face2', 'jpeg'],
    ['exactly 1 MiB', 'ab', file('x.webp', EMOTE_MAX_BYTES), 'ab', 'webp'],
    ['the last dot decides', 'ab', file('my.face.Png'), 'ab', 'png'],
  ])('accepts %s', (_name, code, f, wantCode, ext) => {
    expect(checkNewEmote(code, f)).toEqual({ ok: true, code: wantCode, ext });
  });
});

it('stores the image under the user folder with code, time and extension', () => {
  expect(emoteObjectPath('u1', 'MyFace', 1700000000000, 'png')).toBe('subscribers/u1/MyFace-1700000000000.png');
});
