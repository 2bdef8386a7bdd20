// Names and folders shown in the download notices.

/** The last non-empty path segment, percent-decoded; else the address itself. */
export function downloadNameFromUrl(address: string): string {
  let path: string;
  try {
    path = new URL(address).pathname;
  } catch {
    return address;
  }
  const segment = path.split('/').filter((s) => s !== '').pop();
  if (segment === undefined) return address;
  try {
    return decodeURIComponent(segment);
  } catch {
    return address;
  }
}

/** The last part of a path split at "\" and "/", or null. */
export function fileNameOfPath(path: string | null): string | null {
  if (!path) return null;
  return path.split(/[\\/]/).filter((p) => p !== '').pop() ?? null;
}

/** The text before the last separator, when that separator is not the first character; else null. */
export function folderOfPath(path: string | null): string | null {
  if (!path) return null;
  const at = Math.max(path.lastIndexOf('\\'), path.lastIndexOf('/'));
  return at > 0 ? path.slice(0, at) : null;
}
