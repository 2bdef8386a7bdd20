export const PAIR_TOPIC_PREFIX = 'vorlane:pair:';

/** The pair's one channel: both users compute the same name (lower id first, code-unit order). */
export function pairChannelName(idA: string, idB: string): string {
  const [low, high] = idA < idB ? [idA, idB] : [idB, idA];
  return `${PAIR_TOPIC_PREFIX}${low}__${high}`;
}
