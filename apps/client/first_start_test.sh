#!/bin/sh
# The embedded default on a fresh machine: the first start on an empty cloud folder publishes the demo data
# (one line says so and where), writes the first page's screenshot and names today's events; a second start
# publishes nothing and shows the same events. Arguments: the client program and a scratch folder for
# ZENTOR_HOME.
set -u
client="$1"
home="$2"
rm -rf "$home"
mkdir -p "$home"
export ZENTOR_HOME="$home" DISPLAY= TZ=UTC
fail() {
    echo "FAIL: $1"
    echo "--- first start:"; cat "$home/first.log"
    echo "--- second start:"; cat "$home/second.log" 2>/dev/null
    exit 1
}

"$client" > "$home/first.log" 2>&1 || fail "the first start did not end with 0"
grep -q "^Demo data published to the cloud folder $home/cloud: " "$home/first.log" || fail "no demo data was published"
[ -s "$home/client/first-page.png" ] || fail "the first page's screenshot is missing"
grep -q "$home/client/first-page.png" "$home/first.log" || fail "the screenshot's path was not printed"
first=$(grep "^Sport events on " "$home/first.log")
echo "$first" | grep -Eq ": [1-9][0-9]* events \(" || fail "the first page shows no events"

rm "$home/client/first-page.png"
"$client" > "$home/second.log" 2>&1 || fail "the second start did not end with 0"
! grep -q "Demo data published" "$home/second.log" || fail "the second start published again"
[ -s "$home/client/first-page.png" ] || fail "the second start wrote no screenshot"
[ "$(grep "^Sport events on " "$home/second.log")" = "$first" ] || fail "the second start shows other events"
grep -q "PingDatabase\] No documents" "$home/second.log" && fail "the region probe found no latency documents"
echo "PASS"
