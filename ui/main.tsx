import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { AppRoot } from './app/AppRoot';
import { backendAuthDeps } from './auth/authDeps';
import { AuthProvider } from './auth/AuthProvider';
import { startSessionKeeper } from './backend/sessionKeeper';
import { accountApi, backendClient, sessionSource } from './backend/services';
import './styles/app.css';

startSessionKeeper(sessionSource);
const authDeps = backendAuthDeps(backendClient, accountApi);

const root = document.getElementById('root');
if (root) {
  createRoot(root).render(
    <StrictMode>
      <AuthProvider deps={authDeps}>
        <AppRoot />
      </AuthProvider>
    </StrictMode>,
  );
}
