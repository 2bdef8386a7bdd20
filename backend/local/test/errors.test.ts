// Which failures are the server's own: a database connection lost or refused is "unavailable" (503),
// whatever words Node or node-pg use for it; an error PostgreSQL raised stays the caller's.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { isPgError, resourceFailure } from '../src/errors.ts';

const nodeError = (message: string, code: string, syscall: string) => Object.assign(new Error(message), { code, syscall, errno: -1 });
const pgError = (message: string, code: string) => Object.assign(new Error(message), { code, severity: 'ERROR' });

test('a lost or refused database connection is unavailable, never a SQLSTATE of the caller', () => {
  const cases: [string, Error][] = [
    ['a write to a closed socket', nodeError('write EPIPE', 'EPIPE', 'write')],
    ['a reset connection', nodeError('read ECONNRESET', 'ECONNRESET', 'read')],
    ['nobody listening', nodeError('connect ECONNREFUSED 127.0.0.1:5432', 'ECONNREFUSED', 'connect')],
    ['node-pg on a lost connection', new Error('Connection terminated unexpectedly')],
    ['PostgreSQL shutting down', pgError('terminating connection due to administrator command', '57P01')],
  ];
  for (const [name, e] of cases) {
    assert.equal(resourceFailure(e), 'unavailable', name);
    assert.equal(isPgError(e), e.message.startsWith('terminating'), name);
  }
});

test('an error PostgreSQL raised for the call is not a failure of the server', () => {
  for (const e of [pgError('Message too long (max 2000).', 'P0001'), pgError('permission denied for table x', '42501')]) {
    assert.equal(isPgError(e), true, e.message);
    assert.equal(resourceFailure(e), null, e.message);
  }
});
