/// <reference types="vite/client" />

interface ImportMetaEnv {
  readonly VITE_BACKEND_URL?: string;
  readonly VITE_BACKEND_KEY?: string;
  readonly VITE_DEFAULT_LANDING_PAGE?: string;
}

interface ImportMeta {
  readonly env: ImportMetaEnv;
}
