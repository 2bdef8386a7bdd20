import type { MouseEvent, ReactNode } from 'react';
import { useCloseOnEscape } from './escapeStack';

export interface ModalFrameProps {
  /** Class prefix of the frame's parts: `<prefix>-backdrop`, `-modal`, `-head`, `-close`. */
  prefix: string;
  /** The heading, also the dialog's accessible name. */
  title: string;
  /** The backdrop press that closes: "mousedown" keeps a drag that ends outside from closing. */
  closeOn: 'click' | 'mousedown';
  onClose(): void;
  children: ReactNode;
}

/** A full-window dialog: a backdrop that closes it when pressed, a head with its title and ✕. */
export function ModalFrame({ prefix, title, closeOn, onClose, children }: ModalFrameProps) {
  useCloseOnEscape(onClose);
  const closeOnBackdrop = (e: MouseEvent<HTMLDivElement>) => e.target === e.currentTarget && onClose();
  return (
    <div
      className={`${prefix}-backdrop`}
      onClick={closeOn === 'click' ? closeOnBackdrop : undefined}
      onMouseDown={closeOn === 'mousedown' ? closeOnBackdrop : undefined}
    >
      <div className={`${prefix}-modal`} role="dialog" aria-label={title}>
        <div className={`${prefix}-head`}>
          <span>{title}</span>
          <button type="button" className={`${prefix}-close`} aria-label="Close" onClick={onClose}>
            ✕
          </button>
        </div>
        {children}
      </div>
    </div>
  );
}
