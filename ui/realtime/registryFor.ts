import type { RealtimeChannel, SupabaseClient } from '@supabase/supabase-js';
import { ChannelRegistry } from './channelRegistry';
import { supabaseTransport } from './supabaseTransport';

const registries = new WeakMap<SupabaseClient, ChannelRegistry<RealtimeChannel>>();

/** The one channel registry of a backend client, shared by every feature that joins channels. */
export function channelRegistryFor(client: SupabaseClient): ChannelRegistry<RealtimeChannel> {
  let registry = registries.get(client);
  if (registry === undefined) {
    registry = new ChannelRegistry(supabaseTransport(client));
    registries.set(client, registry);
  }
  return registry;
}
