import { describe, expect, it } from 'vitest';
import { settingsFromRows, userSettingDefaults } from './userSettingsApi';

const HOME = 'https://home.example/';
const row = (key: string, value: string | null) => ({ key, value });

describe('settingsFromRows', () => {
  it.each([
    ['no rows', [], { landingPage: HOME, openTrayOnLaunch: false, trendingOpensNewTab: true }],
    ['landing page trimmed', [row('landing_page', '  https://a.example/ ')], { landingPage: 'https://a.example/' }],
    ['landing page of spaces', [row('landing_page', '   ')], { landingPage: HOME }],
    ['landing page null', [row('landing_page', null)], { landingPage: HOME }],
    ['tray "true"', [row('open_tray_on_launch', 'true')], { openTrayOnLaunch: true }],
    ['tray "TRUE"', [row('open_tray_on_launch', 'TRUE')], { openTrayOnLaunch: false }],
    ['tray "1"', [row('open_tray_on_launch', '1')], { openTrayOnLaunch: false }],
    ['trending "false"', [row('trending_opens_new_tab', 'false')], { trendingOpensNewTab: false }],
    ['trending "no"', [row('trending_opens_new_tab', 'no')], { trendingOpensNewTab: true }],
    ['trending empty', [row('trending_opens_new_tab', '')], { trendingOpensNewTab: true }],
    ['other keys ignored', [row('tabs.list', '[]'), row('tabs.active', 'x')], {}],
  ])('%s', (_name, rows, expected) => {
    const base = { landingPage: HOME, openTrayOnLaunch: false, trendingOpensNewTab: true };
    expect(settingsFromRows(rows, HOME)).toEqual({ ...base, ...expected });
  });

  it('defaults to the build-time landing page', () => {
    expect(settingsFromRows([]).landingPage).toBe(userSettingDefaults.landingPage);
    expect(userSettingDefaults.landingPage).toMatch(/^https:\/\//);
  });
});
