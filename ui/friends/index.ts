import './friends.css';
export type { Friend, FriendRel, JoinPerms, OwnPresence, PermKind, Presence } from './model/friend';
export { PRESENCE_VALUES } from './model/friend';
export { createFriendsApi, FriendsApiError, type FriendsApi } from './api/friendsApi';
export { pairChannelName, PAIR_TOPIC_PREFIX } from './pair/pairChannelName';
export type { SysKind, SysMessage } from './pair/sysMessage';
export {
  closePairHub,
  openPairHub,
  PAIR_JOIN_TIMEOUT_MS,
  type PairChannel,
  type PairChannelHub,
  type PairHubHooks,
  type PairPublisher,
} from './pair/pairChannelHub';
export {
  onPairBroadcast,
  pairHubSlot,
  setPairHubSlot,
  subscribePairHubSlot,
  type PairBroadcastListener,
  type PairHubSlot,
} from './pair/pairHubSlot';
export {
  CHANNEL_NOT_READY,
  createPairActions,
  PairSendError,
  INVITE_REFUSED,
  REQUEST_REFUSED,
  type PairActions,
  type StoredDm,
} from './pair/pairActions';
export { friendsApi, pairActions, openSharedPairHub } from './services';
export {
  FriendsSession,
  FRIEND_POLL_MS,
  NOTICE_LIFE_MS,
  NOTICE_SWEEP_MS,
  type ChatAuthor,
  type FriendRequestNotice,
  type FriendsSessionState,
  type JoinInviteNotice,
  type LiveDm,
  type MagnetFriend,
} from './store/friendsSession';
export { useFriendsSession, type FriendsSessionOptions } from './hooks/useFriendsSession';
export { useFriendsState } from './hooks/useFriendsState';
export { FriendsPanel } from './components/FriendsPanel';
export { NotificationBell } from './components/NotificationBell';
export { NotificationsModal } from './components/NotificationsModal';
