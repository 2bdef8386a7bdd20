export { SettingsModal, type SettingsModalProps } from './SettingsModal';
export { TrendingModal, type TrendingModalProps } from './TrendingModal';
