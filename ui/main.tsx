import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { AppRoot } from './app/AppRoot';
import { startProgram } from './app/program';
import { AuthProvider } from './auth/AuthProvider';
import './styles/app.css';

const authDeps = startProgram();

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
