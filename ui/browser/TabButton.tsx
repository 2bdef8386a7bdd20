import type { TabEntry } from './tabEntry';

interface Props {
  tab: TabEntry;
  active: boolean;
  /** The tab is loading its page. */
  loading: boolean;
  /** The drag offset while this tab is being dragged, else null. */
  offset: number | null;
  onClose(): void;
}

export function TabButton({ tab, active, loading, offset, onClose }: Props) {
  const classes = ['tab', active ? 'active' : '', loading ? 'loading' : '', offset !== null ? 'dragging' : ''].filter(Boolean).join(' ');
  return (
    <div
      className={classes}
      data-tab-id={tab.id}
      title={tab.url}
      role="tab"
      aria-selected={active}
      style={offset !== null ? { transform: `translateX(${offset}px)` } : undefined}
    >
      {loading && <span className="tab-spinner" aria-label="Loading" />}
      <span className="tab-title">{tab.title}</span>
      <button
        type="button"
        className="tab-close"
        title="Close tab"
        aria-label="Close tab"
        onPointerDown={(e) => e.stopPropagation()}
        onClick={(e) => {
          e.stopPropagation();
          onClose();
        }}
      >
        ✕
      </button>
    </div>
  );
}
