import { errorText } from '../backend/errors';
import type { UrlRule } from '../bridge/types';
import type { RuleRow, RulesFetch } from './urlRulesApi';

export function ruleFromRow(row: RuleRow): UrlRule {
  const text = (v: unknown) => String(v ?? '');
  return {
    kind: text(row.kind),
    matchType: text(row.match_type),
    pattern: text(row.pattern),
    scope: text(row.scope),
    domain: row.domain === null || row.domain === undefined ? null : String(row.domain),
  };
}

/**
 * Sends the backend's enabled address rules to the native side; with none, the native rules stay.
 * After a replacement the room is derived again, so the page already open uses the new rules.
 * Never throws.
 */
export async function loadAndInjectUrlRules(
  fetchRules: RulesFetch,
  native: { setUrlRules(rules: readonly UrlRule[]): Promise<unknown>; resyncRoom(): Promise<unknown> },
): Promise<void> {
  try {
    const answer = await fetchRules();
    if ('error' in answer) {
      console.error('url_rules fetch failed; using built-in rules:', answer.error);
      return;
    }
    if (answer.rows.length === 0) {
      console.warn('url_rules empty; using built-in rules.');
      return;
    }
    const rules = answer.rows.map(ruleFromRow);
    await native.setUrlRules(rules);
    console.info(`Injected ${rules.length} URL rules from database.`);
    await native.resyncRoom().catch(() => undefined);
  } catch (e) {
    console.error('loadAndInjectUrlRules error; using built-in rules:', errorText(e));
  }
}
