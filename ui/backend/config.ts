// Build-time settings, read by Vite from the environment of `npm run build`.
import defaultStartPage from '../../manifest/default-start-page.json';

// The native build passes its first tab's start page here; without it both use the same default.
const DEFAULT_LANDING_PAGE = defaultStartPage.url;

export const backendUrl: string = import.meta.env.VITE_BACKEND_URL ?? 'http://127.0.0.1:54321';
export const backendKey: string = import.meta.env.VITE_BACKEND_KEY ?? '';
export const defaultLandingPage: string = import.meta.env.VITE_DEFAULT_LANDING_PAGE || DEFAULT_LANDING_PAGE;
