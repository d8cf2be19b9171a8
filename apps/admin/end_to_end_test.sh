#!/bin/sh
# The admin app, whole, with the client after it (real processes on one ZENTOR_HOME): an editor account is
# made, the admin signs in with --email and runs end-to-end.script on the providers' recorded answers around
# today; the exported ticket PNG, social-media tables and one-versus-one image must exist with sane sizes;
# then the client starts on the same cloud folder (no demo data) and end-to-end-client.script finds the
# published matches, the ticket and the inbox rows. The screenshots stay in the output folder.
# Arguments: the admin program, the client program, the scripts' folder and an output folder.
set -u
admin="$1"
client="$2"
scripts="$3"
out="$4"
home="$out/home"
rm -rf "$out"
mkdir -p "$home"
export ZENTOR_HOME="$home" DISPLAY= TZ=UTC
fail() {
    echo "FAIL: $1"
    for log in "$out"/*.log; do echo "--- $log:"; tail -n 60 "$log"; done
    exit 1
}

printf 'e2e-words-7\ne2e-words-7\n' | "$admin" --create-account editor@zentor.test > "$out/account.log" 2>&1 \
    || fail "the account was not made"
cd "$out" || fail "no output folder"
ZENTOR_ADMIN_PASSWORD=e2e-words-7 "$admin" --email editor@zentor.test --assume-online --headless \
    --script "$scripts/end-to-end.script" > "$out/admin.log" 2>&1 || fail "the admin's script failed"
grep -q "recorded answers are served around today" "$out/admin.log" || fail "the replay default did not start"

# A PNG file of at least the given width and height (its header's numbers) and more than 10 KB.
png() {
    [ -s "$1" ] || fail "missing export: $1"
    [ "$(wc -c < "$1")" -gt 10000 ] || fail "a near-empty export: $1"
    size=$(od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%d %d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
    set -- "$1" $size "$2" "$3"
    [ "$2" -ge "$4" ] && [ "$3" -ge "$5" ] || fail "$1 is only $2 x $3"
}
exports="$home/Images"
png "$(ls "$exports"/Tickets/*-Derby\ Day\ Double-*.png)" 500 500
png "$(ls "$exports"/SocialMedia/Excel/*-Table.png)" 800 250
png "$(ls "$exports"/SocialMedia/Excel/excel_nonVip_0_*.png)" 800 250
png "$(ls "$exports"/SocialMedia/Excel/excel_Vip_0_*.png)" 800 250
png "$(ls "$exports"/SocialMedia/1vs1/*.png)" 500 500

mkdir -p "$home/client"
echo '{"permission": "Allowed"}' > "$home/client/notifications.json"
"$client" --script "$scripts/end-to-end-client.script" > "$out/client.log" 2>&1 || fail "the client's script failed"
grep -q "already holds data, so no demo data is published" "$out/client.log" || fail "the client published demo data"
for shot in "$out"/admin_e2e_*.png "$out"/client_e2e_*.png; do [ -s "$shot" ] || fail "missing screenshot $shot"; done
echo "PASS"
