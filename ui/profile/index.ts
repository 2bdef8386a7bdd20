export { ProfileModal, type ProfileModalProps } from './ProfileModal';
export { UpdateBanner } from './UpdateBanner';
export { ConfirmDialog, type ConfirmDialogProps } from './ConfirmDialog';
