import { describe, expect, it } from 'vitest';
import type { UpdateSettings } from './aboutApi';
import { checkForUpdate, updateBannerText } from './updateCheck';
import { isNewerVersion, parseVersion } from './version';

describe('parseVersion', () => {
  it.each([
    ['0.6.2', [0, 6, 2]],
    [' v0.7.0 ', [0, 7, 0]],
    ['V1.2.3', [1, 2, 3]],
    ['1.2.3-beta.4', [1, 2, 3]],
    ['1.2.3.4', [1, 2, 3]],
    ['1.2', [0, 0, 0]],
    ['', [0, 0, 0]],
    ['vv1.2.3', [0, 0, 0]],
    ['x1.2.3', [0, 0, 0]],
    [null, [0, 0, 0]],
  ])('%j gives %j', (text, want) => {
    expect(parseVersion(text)).toEqual(want);
  });
});

describe('isNewerVersion', () => {
  it.each([
    ['1.10.0', '1.9.9', true],
    ['0.7.0', '0.6.2', true],
    ['0.6.3', '0.6.2', true],
    ['0.6.2', '0.6.2', false],
    ['0.6.1', '0.6.2', false],
    ['0.5.9', '0.6.0', false],
    ['garbage', '0.0.1', false],
  ])('%s newer than %s: %s', (a, b, want) => {
    expect(isNewerVersion(parseVersion(a), parseVersion(b))).toBe(want);
  });
});

const rows = (latest: string, download = '', notes = ''): UpdateSettings => ({
  latest_version: latest,
  download_url: download,
  update_notes: notes,
});

describe('checkForUpdate', () => {
  const api = (version: string | Error, settings: UpdateSettings | null | Error) => ({
    appVersion: async () => {
      if (version instanceof Error) throw version;
      return version;
    },
    loadUpdateSettings: async () => {
      if (settings instanceof Error) throw settings;
      return settings;
    },
  });

  it.each([
    ['newer with a leading v', '0.6.2', rows('v0.7.0', 'https://dl.example/', 'Faster tabs'), true],
    ['the same version', '0.6.2', rows('0.6.2'), false],
    ['an older version', '0.6.2', rows('0.6.1'), false],
    ['an unparsable latest', '0.6.2', rows('soon'), false],
    ['no latest row', '0.6.2', rows(''), false],
    ['no readable program version', '', rows('9.0.0'), false],
    ['no settings answer', '0.6.2', null, false],
    ['a thrown settings read', '0.6.2', new Error('offline'), false],
    ['a thrown version read', new Error('no shell'), rows('9.0.0'), false],
  ])('%s', async (_name, version, settings, available) => {
    const info = await checkForUpdate(api(version, settings));
    expect(info !== null).toBe(available);
  });

  it('carries the stored texts unchanged', async () => {
    const info = await checkForUpdate(api('0.6.2', rows('v0.7.0', 'https://dl.example/', 'Faster tabs')));
    expect(info).toEqual({ current: '0.6.2', latest: 'v0.7.0', downloadUrl: 'https://dl.example/', notes: 'Faster tabs' });
  });
});

describe('updateBannerText', () => {
  it.each([
    ['Faster tabs', 'A new version (v0.7.0) is available — Faster tabs'],
    ['', 'A new version (v0.7.0) is available.'],
  ])('notes %j', (notes, want) => {
    expect(updateBannerText({ current: '0.6.2', latest: 'v0.7.0', downloadUrl: '', notes })).toBe(want);
  });
});
