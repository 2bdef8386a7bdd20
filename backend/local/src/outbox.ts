// The mail sink: every e-mail the backend sends lands here, readable as a local page and as JSON.
import type { ServerResponse } from 'node:http';
import type pg from 'pg';
import { send, sendJson } from './http.ts';

export interface Mail {
  id: number;
  to: string;
  subject: string;
  body: string;
  created_at: string;
}

type Queryable = Pick<pg.PoolClient, 'query'>;

export async function sendMail(db: Queryable, to: string, subject: string, body: string): Promise<void> {
  await db.query('insert into local_backend.outbox (recipient, subject, body) values ($1, $2, $3)', [to, subject, body]);
}

export async function listMail(db: Queryable): Promise<Mail[]> {
  const r = await db.query<Mail>(
    `select id::int as id, recipient as "to", subject, body, created_at from local_backend.outbox order by id desc limit 500`,
  );
  return r.rows.map((m) => ({ ...m, created_at: new Date(m.created_at).toISOString() }));
}

function escapeHtml(s: string): string {
  return s.replace(/[&<>"']/g, (ch) => `&#${ch.charCodeAt(0)};`);
}

const WEB_LINK = /https?:\/\/[^\s<>"']+/g;

/** A mail body as HTML: escaped text, its http and https addresses made links (nothing else is). */
export function bodyHtml(body: string): string {
  let html = '';
  let at = 0;
  for (const match of body.matchAll(WEB_LINK)) {
    const link = escapeHtml(match[0]);
    html += `${escapeHtml(body.slice(at, match.index))}<a href="${link}">${link}</a>`;
    at = match.index + match[0].length;
  }
  return html + escapeHtml(body.slice(at));
}

export async function serveOutbox(db: Queryable, res: ServerResponse, asJson: boolean): Promise<void> {
  const mails = await listMail(db);
  if (asJson) {
    sendJson(res, 200, mails);
    return;
  }
  const items = mails.map((m) =>
    `<article><h2>${escapeHtml(m.subject)}</h2><p class="meta">To ${escapeHtml(m.to)} · ${escapeHtml(m.created_at)}</p>` +
    `<pre>${bodyHtml(m.body)}</pre></article>`).join('\n');
  const page = `<!doctype html><html lang="en"><head><meta charset="utf-8"><title>Vorlane outbox</title>
<style>body{font:15px system-ui,sans-serif;max-width:50rem;margin:2rem auto;padding:0 1rem}
article{border-bottom:1px solid #ccc;padding:.5rem 0}.meta{color:#666}pre{white-space:pre-wrap}</style></head>
<body><h1>Outbox</h1>${items || '<p>No e-mail yet.</p>'}</body></html>`;
  send(res, 200, page, {
    'content-type': 'text/html; charset=utf-8',
    'content-security-policy': "default-src 'none'; style-src 'unsafe-inline'",
  });
}
