import type { PairPublisher } from '../pair/pairChannelHub';

export interface Published {
  friendId: string;
  event: string;
  payload: unknown;
}

/**
 * The backend's pair procedure: records each call in `log` ("publish <friend> <event>") and what
 * went out; while `refuse.text` is set, every call fails with that text and nothing goes out.
 */
export function fakePublisher(log: string[] = []) {
  const published: Published[] = [];
  const refuse = { text: null as string | null };
  const publish: PairPublisher = async (friendId, event, payload) => {
    if (refuse.text !== null) {
      log.push(`refused ${friendId} ${event}`);
      throw new Error(refuse.text);
    }
    log.push(`publish ${friendId} ${event}`);
    published.push({ friendId, event, payload });
  };
  return { publish, published, refuse };
}
