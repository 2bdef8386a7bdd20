import { useRef } from 'react';
import type { BrowserSession } from './browserSession';
import { RoomDot } from './RoomDot';
import { SEARCH_ENGINES } from './searchEngines';
import { useBrowser, usePageState } from './useBrowser';

function NavButtons({ session }: { session: BrowserSession }) {
  return (
    <div className="nav-group">
      <button type="button" className="icon-btn" title="Back" aria-label="Back" onClick={() => void session.page.back()}>
        ‹
      </button>
      <button type="button" className="icon-btn" title="Forward" aria-label="Forward" onClick={() => void session.page.forward()}>
        ›
      </button>
      <button type="button" className="icon-btn" title="Reload" aria-label="Reload" onClick={() => void session.page.reload()}>
        ↻
      </button>
    </div>
  );
}

function EngineChoice({ session, value }: { session: BrowserSession; value: string }) {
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
  // A click that focuses the field would clear the selection made on focus when the button comes up.
  const focusedByPress = useRef(false);
  return (
    <div className="address-wrap">
      <input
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
          if (e.key !== 'Enter') return;
          e.preventDefault();
          void session.page.navigateFromAddress();
          e.currentTarget.blur();
        }}
      />
      <RoomDot room={room} />
    </div>
  );
}

/** The address row's browser part: Back, Forward, Reload, the search engine and the address field. */
export function AddressBar() {
  const session = useBrowser();
  const { searchEngine } = usePageState();
  if (!session) return <div className="address-wrap" />;
  return (
    <>
      <NavButtons session={session} />
      <EngineChoice session={session} value={searchEngine} />
      <AddressField session={session} />
    </>
  );
}
