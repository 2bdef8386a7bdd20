import { pullSummary } from '../model/magnetGroup';

export const CHANNEL_NOT_READY = 'Friend channel not ready — try again in a moment.';

export interface PullDeps<H> {
  /** The current pair-channel hub, or null. */
  hub: H | null;
  /** The signed-in user's display name, or null without a profile. */
  myName: string | null;
  /** null when the invitation went out; otherwise the refusal text. */
  invite(hub: H, myName: string, friendId: string): Promise<string | null>;
  closeModal(): void;
  toast(text: string): void;
}

/** Invites every member, one after another, and reports how many went out. */
export async function pullGroup<H>(deps: PullDeps<H>, memberIds: readonly string[], name: string): Promise<void> {
  const { hub, myName } = deps;
  if (hub === null || myName === null) {
    deps.toast(CHANNEL_NOT_READY);
    return;
  }
  deps.closeModal();
  let invited = 0;
  let unavailable = 0;
  for (const id of memberIds) {
    try {
      if ((await deps.invite(hub, myName, id)) === null) invited += 1;
      else unavailable += 1;
    } catch {
      unavailable += 1;
    }
  }
  deps.toast(pullSummary(name, invited, unavailable));
}
