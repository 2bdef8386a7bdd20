import { useSyncExternalStore } from 'react';
import { sessionStore } from '../backend/client';

const never = () => () => undefined;
const notSaved = () => sessionStore?.notSaved() ?? false;

/** Whether this run's sign-in exists only in memory (the disk refused it); false once it is written. */
export function useSignInNotSaved(): boolean {
  return useSyncExternalStore(sessionStore?.subscribe ?? never, notSaved);
}
