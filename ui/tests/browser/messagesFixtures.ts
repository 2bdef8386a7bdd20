// Helpers for the direct-message, magnet-group and private-room browser tests.
import { operatorSql, sqlText } from './accountFixtures';
import type { Signed, TestUser } from './fixtures';

/** Makes two users friends as an accepted request would, then waits until both pair hubs are joined. */
export async function makeFriends(a: Signed, b: Signed): Promise<void> {
  await operatorSql(
    `insert into public.friendships (requester_id, addressee_id, status, accepted_at)
     select ua.id, ub.id, 'accepted', now() from auth.users ua, auth.users ub
     where ua.email = ${sqlText(a.user.email)} and ub.email = ${sqlText(b.user.email)}`,
  );
  for (const { page } of [a, b]) {
    await page.reload();
    await page.locator('.notif-bell[data-pair="ready"]').waitFor();
  }
}

/** The general "friends may invite me" setting, as the Friends tab would save it. */
export async function allowInvites(user: TestUser): Promise<void> {
  await operatorSql(
    `insert into public.join_perms (user_id, allow_joins, allow_invites)
     select id, false, true from auth.users where email = ${sqlText(user.email)}
     on conflict (user_id) do update set allow_invites = true`,
  );
}
