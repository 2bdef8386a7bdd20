import { makeLatestSender } from './latestSender';

/**
 * The tab web views are native views above the page, so they are parked while the sign-in screens
 * or a full-window dialog show. The frame reports its inputs here; one value is derived from them
 * and sent only when it changes, one call at a time, so two opposite calls never race.
 */
export interface VisibilityInputs {
  /** null while the session is not known yet: the tabs stay parked and nothing is sent. */
  browserScreen: boolean | null;
  dialogOpen: boolean;
}

export function wantedVisibility({ browserScreen, dialogOpen }: VisibilityInputs): boolean | null {
  if (browserScreen === null) return null;
  return browserScreen && !dialogOpen;
}

export function makeVisibilitySender(send: (visible: boolean) => Promise<unknown>) {
  let inputs: VisibilityInputs = { browserScreen: null, dialogOpen: false };
  const sender = makeLatestSender(send);
  return {
    update(patch: Partial<VisibilityInputs>): Promise<void> {
      inputs = { ...inputs, ...patch };
      const want = wantedVisibility(inputs);
      return want === null ? Promise.resolve() : sender.set(want);
    },
  };
}
