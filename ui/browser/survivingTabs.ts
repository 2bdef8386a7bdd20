// The native tabs that lived on when this page replaced one whose web process ended. They are asked
// for once per page and belong to the sign-in the page restores: the first tab strip that starts
// takes them over (a strip ended before it could take them leaves them to the next); a page that
// starts signed out closes them, as a sign-out would have.
import type { BrowserNative, SurvivingTabs } from './ports';
import { INITIAL_TAB_ID } from './tabId';

export interface SurvivingTabsSource {
  /** The tabs, until a strip has taken them or they were dropped; null when there are none. */
  peek(): Promise<SurvivingTabs | null>;
  /** A strip has taken them: later strips start afresh. */
  taken(): void;
  /** No strip will take them: they are closed, the first tab kept. */
  drop(): void;
}

export function makeSurvivingTabs(native: Pick<BrowserNative, 'takeSurvivingTabs' | 'tabClose'>): SurvivingTabsSource {
  let answer: Promise<SurvivingTabs | null> | null = null;
  let done = false;
  const ask = () => (answer ??= native.takeSurvivingTabs().catch(() => null));
  return {
    async peek() {
      if (done) return null;
      const tabs = await ask();
      return done ? null : tabs;
    },
    taken() {
      done = true;
    },
    drop() {
      if (done) return;
      done = true;
      void ask().then((surviving) => {
        for (const { tab_id } of surviving?.tabs ?? []) {
          if (tab_id !== INITIAL_TAB_ID) native.tabClose(tab_id).catch(() => undefined);
        }
      });
    },
  };
}
