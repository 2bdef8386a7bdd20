#!/usr/bin/env bash
# The real program under WebKitWebDriver (run on a display of its own by with_display.sh): it opens
# the embedded interface at 1280 x 800 on the local origin, and the interface's page reaches the
# shell through the bridge, within its grant.
set -uo pipefail
program=$1
log=$(mktemp)
driver=""
trap '[ -n "$driver" ] && kill "$driver" 2>/dev/null; rm -f "$log"' EXIT

# A free port: the driver ends at once when its port is taken, so try a few.
for attempt in 1 2 3 4 5; do
  port=$((20000 + RANDOM % 20000))
  WebKitWebDriver --host=127.0.0.1 --port="$port" >"$log" 2>&1 &
  driver=$!
  until curl -sf "http://127.0.0.1:$port/status" >/dev/null; do
    kill -0 "$driver" 2>/dev/null || { driver=""; break; }
  done
  [ -n "$driver" ] && break
done
[ -n "$driver" ] || { echo "WebKitWebDriver did not start" >&2; cat "$log" >&2; exit 1; }
base="http://127.0.0.1:$port"

call() {  # method, path, [json body]
  curl -sf -X "$1" "$base$2" -H 'Content-Type: application/json' ${3:+-d "$3"}
}
expect() {  # name, actual, expected
  if [ "$2" != "$3" ]; then echo "$1: got $2, expected $3" >&2; failed=1; fi
}
failed=0

session=$(call POST /session "{\"capabilities\":{\"alwaysMatch\":{\"webkitgtk:browserOptions\":
  {\"binary\":\"$program\",\"args\":[\"--automation\"]}}}}")
id=$(sed -n 's/.*"sessionId":"\([^"]*\)".*/\1/p' <<<"$session")
[ -n "$id" ] || { echo "no session: $session" >&2; exit 1; }
expect "browser" "$(sed -n 's/.*"browserName":"\([^"]*\)".*/\1/p' <<<"$session")" "Vorlane"

expect "address" "$(call GET "/session/$id/url")" '{"value":"vorlane-app://localhost/index.html"}'
expect "window" "$(call GET "/session/$id/window/rect")" '{"value":{"x":0,"y":0,"width":1280,"height":800}}'
script='const done = arguments[0];
  const api = window.__VORLANE__;
  Promise.all([api.invoke(\"plugin:app|version\"),
               api.invoke(\"plugin:dialog|message\", { message: \"x\" }).catch((e) => e),
               api.invoke(\"no_such_command\").catch((e) => e)]).then(done);'
expect "commands" "$(call POST "/session/$id/execute/async" "{\"script\":\"$(tr '\n' ' ' <<<"$script")\",\"args\":[]}")" \
  '{"value":["0.6.2","Command plugin:dialog|message not allowed by ACL","Command no_such_command not found"]}'
call DELETE "/session/$id" >/dev/null
exit "$failed"
