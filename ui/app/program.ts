// The program's start: the session keeper on the page's one backend client, and what the sign-in
// state is bound to.
import { backendAuthDeps } from '../auth/authDeps';
import type { AuthDeps } from '../auth/authStore';
import { startSessionKeeper } from '../backend/sessionKeeper';
import { accountApi, backendClient, sessionSource } from '../backend/services';

export function startProgram(): AuthDeps {
  startSessionKeeper(sessionSource);
  return backendAuthDeps(backendClient, accountApi);
}
