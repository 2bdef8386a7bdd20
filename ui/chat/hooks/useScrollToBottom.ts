import { useLayoutEffect, useRef } from 'react';

/** Scrolls the element to its bottom whenever `changed` changes. */
export function useScrollToBottom<T>(changed: T) {
  const ref = useRef<HTMLDivElement | null>(null);
  useLayoutEffect(() => {
    const element = ref.current;
    if (element !== null) element.scrollTop = element.scrollHeight;
  }, [changed]);
  return ref;
}
