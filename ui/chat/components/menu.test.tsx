import { renderToStaticMarkup } from 'react-dom/server';
import { describe, expect, it } from 'vitest';
import { message } from '../model/fixtures';
import { clampMenuPosition } from './menuPlacement';
import { MessageContextMenu } from './MessageContextMenu';

const noop = () => undefined;

function menuHtml(own: boolean, staff: boolean, fields: Parameters<typeof message>[1] = {}): string {
  return renderToStaticMarkup(
    <MessageContextMenu
      menu={{ x: 0, y: 0, message: message('m1', fields) }}
      menuRef={{ current: null }}
      own={own}
      staff={staff}
      canAddFriend={false}
      onReact={noop}
      onReply={noop}
      onAsk={noop}
      onUnhide={noop}
    />,
  );
}

function entries(own: boolean, staff: boolean, fields: Parameters<typeof message>[1] = {}): string[] {
  const html = menuHtml(own, staff, fields);
  return [...html.matchAll(/class="ctx-item[^"]*"[^>]*>([^<]+)</g)].map((m) => m[1] ?? '');
}

const OTHER = ['Add to Friends', 'Message', 'Invite to join me', 'Request to join them', 'Block user', 'Report user'];

describe('message context menu', () => {
  it.each([
    ['own message', true, false, {}, ['Reply']],
    ['another user', false, false, {}, ['Reply', 'Report message', ...OTHER]],
    ['another user, as staff', false, true, {}, ['Reply', 'Report message', 'Hide message', ...OTHER, 'Ban user']],
    ['hidden, as staff', false, true, { isHidden: true }, ['Reply', 'Report message', 'Unhide message', ...OTHER, 'Ban user']],
    ['author with a role', false, true, { authorRole: 'admin' }, ['Reply', 'Report message', 'Hide message']],
  ])('%s', (_name, own, staff, fields, expected) => {
    expect(entries(own, staff, fields)).toEqual(expected);
  });

  it('keeps the entries of features not built yet disabled', () => {
    const html = menuHtml(false, false);
    const disabled = [...html.matchAll(/disabled=""[^>]*>([^<]+)</g)].map((m) => m[1]);
    expect(disabled).toEqual(['Add to Friends', 'Message', 'Invite to join me', 'Request to join them']);
  });
});

describe('menu placement', () => {
  const size = { width: 180, height: 300 };
  const window = { width: 1280, height: 800 };
  it.each([
    ['inside', 100, 100, window, { x: 100, y: 100 }],
    ['near the right edge', 1200, 100, window, { x: 1092, y: 100 }],
    ['near the bottom edge', 100, 700, window, { x: 100, y: 492 }],
    ['in a window smaller than the menu', 5, 5, { width: 100, height: 100 }, { x: 8, y: 8 }],
  ])('%s', (_name, x, y, viewport, expected) => {
    expect(clampMenuPosition(x, y, size, viewport)).toEqual(expected);
  });
});
