/** One tab of the strip. */
export interface TabEntry {
  readonly id: string;
  readonly url: string;
  readonly title: string;
}
