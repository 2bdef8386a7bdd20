import { useEffect, useState } from 'react';
import Cropper, { type Area, type Point } from 'react-easy-crop';
import { errorText } from '../backend/errors';
import { cropToAvatarFile } from './avatarCrop';
import { useCloseOnEscape } from '../components/escapeStack';

export interface AvatarCropDialogProps {
  file: File;
  onCancel(): void;
  onCropped(file: File): Promise<void>;
}

const overlay = {
  position: 'fixed',
  inset: 0,
  background: 'rgba(0,0,0,0.6)',
  display: 'flex',
  alignItems: 'center',
  justifyContent: 'center',
  zIndex: 'var(--z-crop)',
} as const;

const panel = {
  width: 340,
  background: 'var(--panel, #1b1b1b)',
  color: 'var(--text, #eee)',
  border: '1px solid var(--border, #333)',
  borderRadius: 12,
  padding: 20,
  boxShadow: '0 10px 40px rgba(0,0,0,0.5)',
} as const;

/** Lets the user pick the round part of a photo that becomes the avatar. */
export function AvatarCropDialog({ file, onCancel, onCropped }: AvatarCropDialogProps) {
  const [imageUrl, setImageUrl] = useState<string | null>(null);
  const [crop, setCrop] = useState<Point>({ x: 0, y: 0 });
  const [zoom, setZoom] = useState(1);
  const [area, setArea] = useState<Area | null>(null);
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState<string | null>(null);
  useCloseOnEscape(() => !saving && onCancel());

  useEffect(() => {
    const url = URL.createObjectURL(file);
    setImageUrl(url);
    return () => URL.revokeObjectURL(url);
  }, [file]);

  const usePhoto = async () => {
    if (!imageUrl || !area) return;
    setSaving(true);
    setError(null);
    try {
      await onCropped(await cropToAvatarFile(imageUrl, area));
    } catch (e) {
      setError(errorText(e));
    } finally {
      setSaving(false);
    }
  };

  return (
    <div style={overlay} onMouseDown={(e) => e.target === e.currentTarget && !saving && onCancel()}>
      <div style={panel} role="dialog" aria-label="Crop your photo">
        <div style={{ fontWeight: 600, marginBottom: 12 }}>Crop your photo</div>
        <div style={{ position: 'relative', width: '100%', height: 280, background: '#000', borderRadius: 8, overflow: 'hidden' }}>
          {imageUrl && (
            <Cropper
              image={imageUrl}
              crop={crop}
              zoom={zoom}
              minZoom={1}
              maxZoom={4}
              aspect={1}
              cropShape="round"
              showGrid={false}
              onCropChange={setCrop}
              onZoomChange={setZoom}
              onCropComplete={(_, pixels) => setArea(pixels)}
            />
          )}
        </div>
        <input
          type="range"
          min={1}
          max={4}
          step={0.01}
          value={zoom}
          aria-label="Zoom"
          style={{ width: '100%', margin: '12px 0' }}
          onChange={(e) => setZoom(Number(e.target.value))}
        />
        {error && <div style={{ color: 'var(--danger, #e66)', fontSize: 13, marginBottom: 8 }}>{error}</div>}
        <div style={{ display: 'flex', justifyContent: 'flex-end', gap: 8 }}>
          <button type="button" disabled={saving} onClick={onCancel}>
            Cancel
          </button>
          <button type="button" disabled={saving || !area} onClick={() => void usePhoto()}>
            {saving ? 'Saving…' : 'Use photo'}
          </button>
        </div>
        <div style={{ textAlign: 'center', fontSize: 12, opacity: 0.7, marginTop: 10 }}>
          Drag to reposition, slide to zoom. Saved as a 512×512 image.
        </div>
      </div>
    </div>
  );
}
