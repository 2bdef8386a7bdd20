import type { SysMessage } from '../pair/sysMessage';

/** How long an invitation or a request can be answered. */
export const FOLLOW_WINDOW_MS = 600_000;

/**
 * Which answers this user is waiting for. A "goto" is only followed from a friend to whom we sent
 * "invite_accept" or "request" within the window, once per message sent; an "invite_accept" is only
 * answered from a friend we invited within the window, once per invitation. Anything else a
 * friend sends cannot move this user's browser or read its address.
 */
export class FollowGuard {
  private readonly awaitingGoto = new Map<string, number[]>();
  private readonly invited = new Map<string, number[]>();

  constructor(private readonly now: () => number = Date.now) {}

  /** Called for every `sys` message this user sends. */
  noteSent(friendId: string, message: SysMessage): void {
    if (message.kind === 'invite') this.add(this.invited, friendId);
    else if (message.kind === 'invite_accept' || message.kind === 'request') this.add(this.awaitingGoto, friendId);
  }

  /** Whether a "goto" from the friend may be followed; uses up the permit. */
  takeGoto(friendId: string): boolean {
    return this.take(this.awaitingGoto, friendId);
  }

  /** Whether an "invite_accept" from the friend may be answered with our address; uses up the permit. */
  takeInviteAccept(friendId: string): boolean {
    return this.take(this.invited, friendId);
  }

  private add(map: Map<string, number[]>, friendId: string): void {
    const times = map.get(friendId) ?? [];
    times.push(this.now());
    map.set(friendId, times);
  }

  private take(map: Map<string, number[]>, friendId: string): boolean {
    const oldest = this.now() - FOLLOW_WINDOW_MS;
    const live = (map.get(friendId) ?? []).filter((t) => t >= oldest);
    const granted = live.shift() !== undefined;
    if (live.length === 0) map.delete(friendId);
    else map.set(friendId, live);
    return granted;
  }
}
