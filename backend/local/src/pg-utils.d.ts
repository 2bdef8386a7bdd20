// node-pg's own parameter serializer (the one its queries use), which it ships without types.
declare module 'pg/lib/utils.js' {
  const utils: { prepareValue(value: unknown): unknown };
  export default utils;
}
