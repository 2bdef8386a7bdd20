/** One tab of the strip. */
export interface TabEntry {
  readonly id: string;
  readonly url: string;
  readonly title: string;
}

/** The native tab web views and the strip agree on the same ids. */
export type TabId = string;
