import { useEffect, useRef } from 'react';
import { EngineChoice } from '../browser';
import { useCloseOnEscape } from '../components/escapeStack';

export interface MoreEntry {
  icon: string;
  label: string;
  onChoose(): void;
}

interface Props {
  open: boolean;
  onOpenChange(open: boolean): void;
  /** Show the search-engine choice at the menu's top. */
  engineChoice: boolean;
  entries: readonly MoreEntry[];
}

/** The bar's "⋯": what a narrow address row has no room for. */
export function BarMoreMenu({ open, onOpenChange, engineChoice, entries }: Props) {
  const wrap = useRef<HTMLDivElement>(null);
  useCloseOnEscape(() => onOpenChange(false), open);
  useEffect(() => {
    if (!open) return;
    const onClick = (e: MouseEvent) => {
      if (!wrap.current?.contains(e.target as Node)) onOpenChange(false);
    };
    window.addEventListener('click', onClick);
    return () => window.removeEventListener('click', onClick);
  }, [open, onOpenChange]);

  return (
    <div className="bar-more-wrap" ref={wrap}>
      <button
        type="button"
        className="bar-more"
        title="More"
        aria-label="More"
        aria-haspopup="menu"
        aria-expanded={open}
        onClick={() => onOpenChange(!open)}
      >
        ⋯
      </button>
      {open && (
        <div className="bar-more-menu" role="menu" aria-label="More">
          {engineChoice && (
            <label className="bar-more-engine">
              Search engine
              <EngineChoice />
            </label>
          )}
          {entries.map((entry) => (
            <button
              key={entry.label}
              type="button"
              role="menuitem"
              onClick={() => {
                onOpenChange(false);
                entry.onChoose();
              }}
            >
              <span className="bar-more-icon">{entry.icon}</span>
              {entry.label}
            </button>
          ))}
        </div>
      )}
    </div>
  );
}
