import { describe, expect, it } from 'vitest';
import type { SysMessage } from '../pair/sysMessage';
import { FOLLOW_WINDOW_MS, FollowGuard } from './followGuard';

const sent = (kind: string): SysMessage => ({ kind, fromId: 'me', fromName: 'Me' });

type Step = ['send', string, string] | ['wait', number] | ['goto', string, boolean] | ['accept', string, boolean];

describe('follow guard', () => {
  it.each<[string, Step[]]>([
    ['a goto without anything sent is refused', [['goto', 'f', false]]],
    ['a goto after our request is followed once', [['send', 'f', 'request'], ['goto', 'f', true], ['goto', 'f', false]]],
    ['a goto after our invite_accept is followed', [['send', 'f', 'invite_accept'], ['goto', 'f', true]]],
    ['a goto from another friend is refused', [['send', 'f', 'request'], ['goto', 'g', false], ['goto', 'f', true]]],
    ['our invite does not admit a goto', [['send', 'f', 'invite'], ['goto', 'f', false]]],
    ['a goto exactly at the end of the window counts', [['send', 'f', 'request'], ['wait', FOLLOW_WINDOW_MS], ['goto', 'f', true]]],
    ['a goto after the window is refused', [['send', 'f', 'request'], ['wait', FOLLOW_WINDOW_MS + 1], ['goto', 'f', false]]],
    ['two requests admit two gotos', [['send', 'f', 'request'], ['send', 'f', 'request'], ['goto', 'f', true], ['goto', 'f', true], ['goto', 'f', false]]],
    ['an invite_accept without our invite is not answered', [['accept', 'f', false]]],
    ['an invite_accept after our invite is answered once', [['send', 'f', 'invite'], ['accept', 'f', true], ['accept', 'f', false]]],
    ['an invite_accept after the window is not answered', [['send', 'f', 'invite'], ['wait', FOLLOW_WINDOW_MS + 1], ['accept', 'f', false]]],
    ['our request does not admit an invite_accept', [['send', 'f', 'request'], ['accept', 'f', false]]],
    ['declined and dm admit nothing', [['send', 'f', 'declined'], ['send', 'f', 'dm'], ['goto', 'f', false], ['accept', 'f', false]]],
  ])('%s', (_name, steps) => {
    let now = 1_000_000;
    const guard = new FollowGuard(() => now);
    for (const step of steps) {
      if (step[0] === 'send') guard.noteSent(step[1], sent(step[2]));
      else if (step[0] === 'wait') now += step[1];
      else if (step[0] === 'goto') expect(guard.takeGoto(step[1])).toBe(step[2]);
      else expect(guard.takeInviteAccept(step[1])).toBe(step[2]);
    }
  });
});
