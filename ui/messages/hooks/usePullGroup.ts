import { useAuth } from '../../auth/useAuth';
import { currentPairHub, inviteFriend } from '../services';
import { pullGroup } from '../store/pullGroup';

/** Pulls a magnet group: its members are invited over the pair-channel hub of that moment. */
export function usePullGroup(toast: (text: string) => void, closeModal: () => void): (memberIds: string[], name: string) => void {
  const { profile } = useAuth();
  const myName = profile?.displayName ?? null;
  return (memberIds, name) => void pullGroup({ hub: currentPairHub(), myName, invite: inviteFriend, closeModal, toast }, memberIds, name);
}
