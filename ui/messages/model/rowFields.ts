// Reading untyped backend rows and broadcast payloads.

export type Row = Record<string, unknown>;

export const isRow = (value: unknown): value is Row => typeof value === 'object' && value !== null && !Array.isArray(value);

export const rowsOf = (data: unknown): Row[] => (Array.isArray(data) ? data.filter(isRow) : []);

/** A value as text: strings as they are, numbers and booleans converted, anything else empty. */
export function textOf(value: unknown): string {
  if (typeof value === 'string') return value;
  if (typeof value === 'number' || typeof value === 'boolean' || typeof value === 'bigint') return String(value);
  return '';
}

/** A non-empty text, or the fallback. */
export const textOr = (value: unknown, fallback: string): string => {
  const text = textOf(value);
  return text === '' ? fallback : text;
};

export const optionalText = (value: unknown): string | null => (typeof value === 'string' && value !== '' ? value : null);
