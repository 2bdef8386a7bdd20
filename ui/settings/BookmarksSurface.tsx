import { useRef, useState } from 'react';
import { deleteBookmark, importBookmarksHtml, importNote, readBookmarks, renameBookmark, type Bookmark } from './bookmarkStore';

interface Props {
  onOpen(url: string): void;
}

/** The local bookmarks: import from an exported bookmarks file, open, rename, delete. */
export function BookmarksSurface({ onOpen }: Props) {
  const [list, setList] = useState<readonly Bookmark[]>(readBookmarks);
  const [note, setNote] = useState('');
  const [renaming, setRenaming] = useState<{ id: string; text: string } | null>(null);
  const chooser = useRef<HTMLInputElement>(null);

  const importFile = async (file: File | undefined) => {
    if (chooser.current) chooser.current.value = '';
    if (!file) return;
    let html: string;
    try {
      html = await file.text();
    } catch {
      setNote("Couldn't read that file.");
      return;
    }
    const result = importBookmarksHtml(html);
    setList(result.list);
    setNote(importNote(result));
  };

  const saveRename = () => {
    if (!renaming) return;
    setList(renameBookmark(renaming.id, renaming.text));
    setRenaming(null);
  };

  return (
    <>
      <div className="bm-top">
        <button type="button" onClick={() => chooser.current?.click()}>
          Import…
        </button>
        <input
          ref={chooser}
          type="file"
          accept=".html,.htm,text/html"
          hidden
          aria-label="Bookmarks file"
          onChange={(e) => void importFile(e.target.files?.[0])}
        />
        <span className="trends-count">{`${list.length} saved`}</span>
        {note && <span className="bm-note">{note}</span>}
      </div>
      {list.length === 0 ? (
        <div className="trends-empty">No bookmarks yet. Use Import to bring in your browser's exported bookmarks HTML.</div>
      ) : (
        list.map((b) => (
          <div key={b.id} className="bm-row">
            {renaming?.id === b.id ? (
              <div className="bm-line">
                <input
                  autoFocus
                  aria-label="Bookmark title"
                  value={renaming.text}
                  onChange={(e) => setRenaming({ id: b.id, text: e.target.value })}
                  onKeyDown={(e) => {
                    if (e.key === 'Enter') saveRename();
                    if (e.key === 'Escape') setRenaming(null);
                  }}
                />
                <button type="button" onClick={saveRename}>
                  Save
                </button>
                <button type="button" onClick={() => setRenaming(null)}>
                  Cancel
                </button>
              </div>
            ) : (
              <div className="bm-line">
                <button type="button" className="bm-title" title={b.url} onClick={() => onOpen(b.url)}>
                  {b.title}
                </button>
                <button type="button" onClick={() => setRenaming({ id: b.id, text: b.title })}>
                  Rename
                </button>
                <button type="button" title="Delete" onClick={() => setList(deleteBookmark(b.id))}>
                  ✕
                </button>
              </div>
            )}
            <div className="bm-url">{b.url}</div>
          </div>
        ))
      )}
    </>
  );
}
