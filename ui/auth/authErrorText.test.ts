import { describe, expect, it } from 'vitest';
import { authErrorText } from './authErrorText';

describe('authErrorText', () => {
  it.each([
    ['Invalid login credentials', 'Wrong email or password.'],
    ['INVALID LOGIN', 'Wrong email or password.'],
    ['Email not confirmed', 'Please verify your email first — check your inbox for the link.'],
    ['Account not confirmed', 'Please verify your email first — check your inbox for the link.'],
    ['User already registered', 'An account with that email already exists.'],
    ['A user with this email address already exists', 'An account with that email already exists.'],
    ['email rate limit exceeded', 'Too many attempts — wait a moment.'],
    ['invalid login; rate limit', 'Wrong email or password.'],
    ['Token has expired or is invalid', 'Token has expired or is invalid'],
  ])('%j', (message, text) => expect(authErrorText(message)).toBe(text));
});
