#include "bridge.h"

namespace vorlane::shell {

namespace {

// Page world: the API. It knows no key and cannot reach the native handler; it talks to the relay
// through DOM events on its own document, which frames of other origins cannot dispatch.
constexpr std::string_view kApiScript = R"JS((() => {
  if (window.__VORLANE__) return;
  const pending = new Map();
  const listeners = new Map();
  let nextId = 1;
  const send = (cmd, args) => new Promise((resolve, reject) => {
    const id = nextId++;
    let detail;
    try {
      detail = JSON.stringify({ id, cmd: String(cmd), args: args === undefined ? {} : args });
    } catch (e) {
      reject(String(e));
      return;
    }
    pending.set(id, { resolve, reject });
    document.dispatchEvent(new CustomEvent('vorlane-ipc-out', { detail }));
  });
  document.addEventListener('vorlane-ipc-in', (e) => {
    let m;
    try { m = JSON.parse(e.detail); } catch { return; }
    if (typeof m.id === 'number') {
      const p = pending.get(m.id);
      if (!p) return;
      pending.delete(m.id);
      if (m.ok) p.resolve(m.value); else p.reject(m.error);
      return;
    }
    const handlers = listeners.get(m.event);
    if (!handlers) return;
    for (const handler of [...handlers.values()]) {
      try { handler(m.payload); } catch (err) { console.error(err); }
    }
  });
  const listen = async (event, handler) => {
    const id = await send('plugin:event|listen', { event: String(event) });
    let handlers = listeners.get(event);
    if (!handlers) listeners.set(event, handlers = new Map());
    handlers.set(id, handler);
    return async () => {
      if (!handlers.delete(id)) return;
      await send('plugin:event|unlisten', { event: String(event), eventId: id });
    };
  };
  Object.defineProperty(window, '__VORLANE__', {
    value: Object.freeze({ invoke: send, listen }),
    enumerable: false, configurable: false, writable: false,
  });
})();
)JS";

constexpr std::string_view kRelayHead = "(() => {\n  const key = \"";
constexpr std::string_view kRelayTail = R"JS(";
  const handler = window.webkit.messageHandlers.vorlane;
  document.addEventListener('vorlane-ipc-out', (e) => {
    if (typeof e.detail !== 'string') return;
    handler.postMessage(JSON.stringify({ key, message: e.detail }));
  });
})();
)JS";

}  // namespace

std::string_view bridge_api_script() {
  return kApiScript;
}

std::string bridge_relay_script(std::string_view invoke_key) {
  // The key is our own [A-Za-z0-9] text, so it can stand inside a string literal as it is.
  std::string script(kRelayHead);
  script.append(invoke_key).append(kRelayTail);
  return script;
}

bool is_local_origin_uri(std::string_view uri) {
  if (!uri.starts_with(kLocalOrigin)) return false;
  std::string_view rest = uri.substr(kLocalOrigin.size());
  return rest.empty() || rest.front() == '/';
}

}  // namespace vorlane::shell
