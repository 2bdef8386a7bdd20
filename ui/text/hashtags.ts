import { HASHTAG_SOURCE } from './textFoldData';

/** A hashtag found in a text: its UTF-16 offsets, the text with its hash sign, and the tag alone. */
export interface FoundHashtag {
  start: number;
  end: number;
  value: string;
  tag: string;
}

// A hash sign and 2 to 50 characters that are, or whose key is, ASCII letters, digits or
// underscores (full-width letters and look-alikes join a tag; ASCII punctuation never does), as the
// backend finds them for trending (private.hashtags).
const HASHTAG = new RegExp(HASHTAG_SOURCE, 'gu');

export function findHashtags(text: string): FoundHashtag[] {
  return [...text.matchAll(HASHTAG)].map((match) => ({
    start: match.index,
    end: match.index + match[0].length,
    value: match[0],
    tag: match[1] ?? '',
  }));
}
