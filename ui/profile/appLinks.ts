/** The operator's links the About tab shows; an empty one is not shown. */
export interface AppLinks {
  about: string;
  terms: string;
  privacy: string;
  licenses: string;
  contact: string;
}

export const NO_LINKS: Readonly<AppLinks> = Object.freeze({ about: '', terms: '', privacy: '', licenses: '', contact: '' });
