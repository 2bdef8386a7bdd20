// The address-rule table as the interface reads it.
import type { BackendClient } from '../backend/client';

export interface RuleRow {
  kind: unknown;
  match_type: unknown;
  pattern: unknown;
  scope: unknown;
  domain: unknown;
}

export type RulesFetch = () => Promise<{ rows: RuleRow[] } | { error: string }>;

export function fetchEnabledUrlRules(client: BackendClient): RulesFetch {
  return async () => {
    const { data, error } = await client
      .from('url_rules')
      .select('kind, match_type, pattern, scope, domain, enabled')
      .eq('enabled', true)
      // Rule order matters to the native side; "row order" is made stable by the table's position.
      .order('position')
      .order('id');
    return error ? { error: error.message } : { rows: (data ?? []) as RuleRow[] };
  };
}
