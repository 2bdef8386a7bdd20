// Program versions as (major, minor, patch); anything the pattern does not match counts as 0.0.0.

export type Version = readonly [number, number, number];

const VERSION_PATTERN = /^(\d+)\.(\d+)\.(\d+)/;

export function parseVersion(value: unknown): Version {
  const text = String(value ?? '').trim().replace(/^[vV]/, '');
  const m = VERSION_PATTERN.exec(text);
  if (!m) return [0, 0, 0];
  return [Number(m[1]), Number(m[2]), Number(m[3])];
}

/** True when a is newer than b; the first component that differs decides. */
export function isNewerVersion(a: Version, b: Version): boolean {
  for (let i = 0; i < 3; i++) {
    if (a[i] !== b[i]) return (a[i] ?? 0) > (b[i] ?? 0);
  }
  return false;
}
