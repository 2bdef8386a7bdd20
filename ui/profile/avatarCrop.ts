// Turns the chosen part of a photo into the stored avatar: 512 × 512 JPEG on white.

export const AVATAR_SIZE = 512;
export const AVATAR_QUALITY = 0.9;
export const AVATAR_FILE_NAME = 'avatar.jpg';

export interface CropArea {
  x: number;
  y: number;
  width: number;
  height: number;
}

/**
 * The source rectangle to draw: whole pixels inside the image, at least one pixel wide and high.
 * The crop component reports fractional areas and may overshoot the edge by a rounding step.
 */
export function sourceRect(area: CropArea, imageWidth: number, imageHeight: number): CropArea {
  const clamp = (v: number, lo: number, hi: number) => Math.min(Math.max(v, lo), hi);
  const x = clamp(Math.round(area.x), 0, Math.max(imageWidth - 1, 0));
  const y = clamp(Math.round(area.y), 0, Math.max(imageHeight - 1, 0));
  const width = clamp(Math.round(area.width), 1, Math.max(imageWidth - x, 1));
  const height = clamp(Math.round(area.height), 1, Math.max(imageHeight - y, 1));
  return { x, y, width, height };
}

export function loadImage(src: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const img = new Image();
    img.onload = () => resolve(img);
    img.onerror = () => reject(new Error("Couldn't load that image."));
    img.src = src;
  });
}

export async function cropToAvatarFile(imageUrl: string, area: CropArea): Promise<File> {
  const img = await loadImage(imageUrl);
  const canvas = document.createElement('canvas');
  canvas.width = AVATAR_SIZE;
  canvas.height = AVATAR_SIZE;
  const ctx = canvas.getContext('2d');
  if (!ctx) throw new Error('Canvas unavailable.');
  // JPEG has no transparency: transparent parts come out white, not black.
  ctx.fillStyle = '#fff';
  ctx.fillRect(0, 0, AVATAR_SIZE, AVATAR_SIZE);
  const src = sourceRect(area, img.naturalWidth, img.naturalHeight);
  ctx.drawImage(img, src.x, src.y, src.width, src.height, 0, 0, AVATAR_SIZE, AVATAR_SIZE);
  const blob = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, 'image/jpeg', AVATAR_QUALITY));
  if (!blob) throw new Error('Could not process the image.');
  return new File([blob], AVATAR_FILE_NAME, { type: 'image/jpeg' });
}
