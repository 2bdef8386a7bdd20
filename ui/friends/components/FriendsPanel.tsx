import { useFriendsPanel } from '../hooks/useFriendsPanel';
import { FriendsPanelView } from './FriendsPanelView';

/** The Friends tab of the profile dialog (which puts it inside its `pp-body`). */
export function FriendsPanel() {
  const [store, state] = useFriendsPanel();
  return <FriendsPanelView store={store} state={state} />;
}
