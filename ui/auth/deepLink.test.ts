import { describe, expect, it } from 'vitest';
import { parseDeepLink } from './deepLink';

describe('parseDeepLink', () => {
  it.each([
    ['both tokens and type', 'vorlane://auth-callback#access_token=a.b.c&refresh_token=r1&type=recovery', { accessToken: 'a.b.c', refreshToken: 'r1', type: 'recovery' }],
    ['no type', 'vorlane://auth-callback#access_token=a&refresh_token=r', { accessToken: 'a', refreshToken: 'r', type: '' }],
    ['form-encoded values', 'vorlane://x#access_token=a%2Bb+c&refresh_token=r%26', { accessToken: 'a+b c', refreshToken: 'r&', type: '' }],
    ['only the access token', 'vorlane://x#access_token=a', null],
    ['empty refresh token', 'vorlane://x#access_token=a&refresh_token=', null],
    ['tokens in the query, not the fragment', 'vorlane://x?access_token=a&refresh_token=r', null],
    ['no fragment', 'vorlane://open', null],
  ])('%s', (_name, link, expected) => expect(parseDeepLink(link)).toEqual(expected));

  it('throws on text that is not a URL', () => {
    expect(() => parseDeepLink('not a link')).toThrow();
  });
});
