#!/bin/sh
# A running client takes the link of a later start: the later start ends at once with 0, the running client
# logs the link and handles it (the match does not exist, so it says so), and its socket is owner-only and
# gone once it ends. Arguments: the client program and a scratch folder for ZENTOR_HOME.
set -u
client="$1"
home="$2"
rm -rf "$home"
mkdir -p "$home"
export ZENTOR_HOME="$home" DISPLAY= TZ=UTC
link="zentor://open/zentor/events/7f1e1a2c-3b4d-4e5f-8a9b-0c1d2e3f4a5b"
fail() {
    echo "FAIL: $1"
    echo "--- running client:"; cat "$home/first.log"
    echo "--- later start:"; cat "$home/second.log" 2>/dev/null
    exit 1
}

"$client" --headless --seconds 6 > "$home/first.log" 2>&1 &
first=$!
socket="$home/client/links.sock"
i=0
while [ ! -S "$socket" ] && [ $i -lt 600 ]; do sleep 0.1; i=$((i + 1)); done
[ -S "$socket" ] || { kill "$first"; fail "the running client made no socket"; }
[ "$(stat -c %a "$socket")" = 600 ] || fail "the socket is not owner-only"

"$client" "$link" > "$home/second.log" 2>&1 || fail "the later start did not end with 0"
grep -q "handed to the running client" "$home/second.log" || fail "the later start did not hand its link over"

wait "$first" || fail "the running client did not end with 0"
grep -q "Handle custom scheme url: $link" "$home/first.log" || fail "the running client did not get the link"
grep -q "Match is null" "$home/first.log" || fail "the running client did not handle the link"
[ ! -e "$socket" ] || fail "the socket is left behind"
echo "PASS"
