export type AvatarStatus = 'verified' | 'unverified';

interface Props {
  url: string | null | undefined;
  size?: number;
  alt?: string;
  status?: AvatarStatus;
}

/** The round avatar picture shared by every screen; a drawn silhouette when there is no picture. */
export function Avatar({ url, size = 32, alt = '', status }: Props) {
  const classes = ['avatar', status ? `avatar-${status}` : '', url ? '' : 'avatar-placeholder'].filter(Boolean).join(' ');
  const box = { width: size, height: size, minWidth: size };
  if (url) {
    return (
      <span className={classes} style={box}>
        <img src={url} alt={alt} />
      </span>
    );
  }
  return (
    <span className={classes} style={box} role="img" aria-label={alt}>
      <AvatarPlaceholder size={size} />
    </span>
  );
}

export function AvatarPlaceholder({ size }: { size: number }) {
  return (
    <svg width={size} height={size} viewBox="0 0 40 40" aria-hidden="true">
      <circle cx="20" cy="20" r="20" fill="#2a2e37" />
      <circle cx="20" cy="16" r="7" fill="#6b7280" />
      <path d="M7 35c1.5-7 6.8-11 13-11s11.5 4 13 11a20 20 0 0 1-26 0z" fill="#6b7280" />
    </svg>
  );
}
