import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './styles/app.css';

function App() {
  return <div className="app">Vorlane</div>;
}

const root = document.getElementById('root');
if (root) createRoot(root).render(<StrictMode><App /></StrictMode>);
