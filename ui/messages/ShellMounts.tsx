// The main screen's bindings of the dialogs and the private room to the friends session.
import { useMemo } from 'react';
import type { RoomInfo } from '../rooms/roomInfo';
import type { ChatSession } from '../chat';
import { useAuth } from '../auth/useAuth';
import { useFriendsState, type FriendsSession } from '../friends';
import { DirectMessagesModal } from './components/DirectMessagesModal';
import { MagnetGroupsModal } from './components/MagnetGroupsModal';
import { PrivateRoomPanel } from './components/PrivateRoomPanel';
import { usePullGroup } from './hooks/usePullGroup';

export function MessagesMount(props: { friends: FriendsSession; myId: string; partnerId: string | null; onClose(): void }) {
  const { liveDm, pairRejoins } = useFriendsState(props.friends);
  return (
    <DirectMessagesModal myId={props.myId} partnerId={props.partnerId} live={liveDm} reconnects={pairRejoins} onClose={props.onClose} />
  );
}

export function MagnetMount({ friends, toast, onClose }: { friends: FriendsSession; toast(text: string): void; onClose(): void }) {
  const { magnetFriends } = useFriendsState(friends);
  const pull = usePullGroup(toast, onClose);
  return <MagnetGroupsModal friends={magnetFriends} onPull={pull} onClose={onClose} />;
}

export function PrivateRoomMount({ chat, friends, room }: { chat: ChatSession; friends: FriendsSession; room: RoomInfo | null }) {
  const { magnetFriends } = useFriendsState(friends);
  const friendNames = useMemo(() => new Map(magnetFriends.map((f) => [f.id, f.displayName])), [magnetFriends]);
  const { profile } = useAuth();
  const roomHash = room?.roomHash ?? null;
  if (roomHash === null || profile === null) return null;
  return (
    <PrivateRoomPanel
      roomHash={roomHash}
      me={{ id: profile.id, displayName: profile.displayName, avatarUrl: profile.avatarUrl }}
      friendNames={friendNames}
      nameColor={profile.nameColorPref}
      onClose={() => chat.setTrayMode('public')}
    />
  );
}
