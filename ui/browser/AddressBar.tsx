import { useEffect, useRef } from 'react';
import type { BrowserSession } from './browserSession';
import { RoomDot } from './RoomDot';
import { SEARCH_ENGINES } from './searchEngines';
import { useActiveTabLoading, useBrowser, usePageState } from './useBrowser';

function NavButtons({ session }: { session: BrowserSession }) {
  const loading = useActiveTabLoading();
  const reload = loading ? 'Stop loading' : 'Reload';
  return (
    <div className="nav-group">
      <button type="button" className="icon-btn" title="Back" aria-label="Back" onClick={() => void session.page.back()}>
        ‹
      </button>
      <button type="button" className="icon-btn" title="Forward" aria-label="Forward" onClick={() => void session.page.forward()}>
        ›
      </button>
      <button
        type="button"
        className={loading ? 'icon-btn reload-btn stop' : 'icon-btn reload-btn'}
        title={reload}
        aria-label={reload}
        onClick={() => void session.reloadOrStop()}
      >
        {loading ? '✕' : '↻'}
      </button>
    </div>
  );
}

/** The search-engine drop-down; in the address row, or in the bar's More menu when the row is narrow. */
export function EngineChoice() {
  const session = useBrowser();
  const { searchEngine } = usePageState();
  if (!session) return null;
  return <EngineSelect session={session} value={searchEngine} />;
}

function EngineSelect({ session, value }: { session: BrowserSession; value: string }) {
  return (
    <select
      className="engine-select"
      title="Search engine for queries typed in the address bar"
      aria-label="Search engine"
      value={value}
      onChange={(e) => session.page.setSearchEngine(e.target.value)}
    >
      {SEARCH_ENGINES.map((engine) => (
        <option key={engine.key} value={engine.key}>
          {engine.name}
        </option>
      ))}
    </select>
  );
}

function AddressField({ session }: { session: BrowserSession }) {
  const { addressText, room } = usePageState();
  const loading = useActiveTabLoading();
  // A click that focuses the field would clear the selection made on focus when the button comes up.
  const focusedByPress = useRef(false);
  const input = useRef<HTMLInputElement>(null);
  useEffect(
    () =>
      session.onAddressFocusRequest(() => {
        input.current?.focus();
        input.current?.select();
      }),
    [session],
  );
  // Escape stops a load under way and gives up what was typed: the field shows the active tab's
  // address again, all selected.
  const revert = async () => {
    await session.giveUpAddress();
    requestAnimationFrame(() => {
      if (document.activeElement === input.current) input.current?.select();
    });
  };
  return (
    <div className={loading ? 'address-wrap loading' : 'address-wrap'}>
      <input
        ref={input}
        className="address"
        aria-label="Address"
        placeholder="Search or enter a URL"
        spellCheck={false}
        autoCapitalize="off"
        autoCorrect="off"
        autoComplete="off"
        value={addressText}
        onChange={(e) => session.page.setAddressText(e.target.value)}
        onFocus={(e) => {
          session.page.setAddressFocused(true);
          e.target.select();
        }}
        onMouseDown={(e) => {
          focusedByPress.current = document.activeElement !== e.currentTarget;
        }}
        onMouseUp={(e) => {
          if (focusedByPress.current) e.preventDefault();
          focusedByPress.current = false;
        }}
        onBlur={() => session.page.setAddressFocused(false)}
        onKeyDown={(e) => {
          if (e.key === 'Escape' && !e.nativeEvent.isComposing) {
            e.preventDefault();
            void revert();
            return;
          }
          if (e.key !== 'Enter') return;
          e.preventDefault();
          void session.page.navigateFromAddress();
          e.currentTarget.blur();
        }}
      />
      <RoomDot room={room} />
      {loading && <div className="address-loading" role="progressbar" aria-label="Loading" />}
    </div>
  );
}

/**
 * The address row's browser part: Back, Forward, Reload, the search engine (unless the row is too
 * narrow for it) and the address field.
 */
export function AddressBar({ engineChoice = true }: { engineChoice?: boolean }) {
  const session = useBrowser();
  const { searchEngine } = usePageState();
  if (!session) return <div className="address-wrap" />;
  return (
    <>
      <NavButtons session={session} />
      {engineChoice && <EngineSelect session={session} value={searchEngine} />}
      <AddressField session={session} />
    </>
  );
}
