/** The strip's title for an address: its host name without one leading "www.", else the address. */
export function tabTitle(address: string): string {
  let host: string;
  try {
    host = new URL(address).hostname;
  } catch {
    return address;
  }
  if (!host) return address;
  return host.startsWith('www.') ? host.slice(4) : host;
}
