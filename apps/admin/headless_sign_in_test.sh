#!/bin/sh
# The headless admin on a fresh machine: without an editor it explains how to sign in and ends with 0; with
# --email it signs in (the password from the environment, or from standard input), downloads the first page
# from the recorded provider answers re-dated around today, writes that screenshot and prints its path; a
# wrong password ends with 1 and says how to make an account. The password never reaches the output.
# Arguments: the admin program and a scratch folder for ZENTOR_HOME.
set -u
admin="$1"
home="$2"
rm -rf "$home"
mkdir -p "$home"
export ZENTOR_HOME="$home" DISPLAY= TZ=UTC
secret="s3cret-words-9"
fail() {
    echo "FAIL: $1"
    for log in "$home"/*.log; do echo "--- $log:"; cat "$log"; done
    exit 1
}

"$admin" > "$home/none.log" 2>&1 || fail "a run without an editor did not end with 0"
grep -q -- "--email EMAIL" "$home/none.log" || fail "a run without an editor did not say how to sign in"

printf '%s\n%s\n' "$secret" "$secret" | "$admin" --create-account editor@zentor.test > "$home/account.log" 2>&1 \
    || fail "the account was not made"
ZENTOR_ADMIN_PASSWORD="$secret" "$admin" --email editor@zentor.test --assume-online > "$home/env.log" 2>&1 \
    || fail "the sign-in with the password from the environment did not end with 0"
grep -q "^Signed in as editor@zentor.test." "$home/env.log" || fail "the sign-in was not reported"
grep -q "recorded answers are served around today" "$home/env.log" || fail "the replay default did not start"
[ -s "$home/admin/first-page.png" ] || fail "the first page's screenshot is missing"
grep -q "$home/admin/first-page.png" "$home/env.log" || fail "the screenshot's path was not printed"

printf '%s\n' "$secret" | "$admin" --email editor@zentor.test --assume-online > "$home/stdin.log" 2>&1 \
    || fail "the sign-in with the password from standard input did not end with 0"
printf 'wrong-password\n' | "$admin" --email editor@zentor.test --assume-online > "$home/wrong.log" 2>&1 \
    && fail "a wrong password did not fail"
grep -q "zentor-admin --create-account editor@zentor.test" "$home/wrong.log" || fail "the failure did not say how to make an account"
grep -q -e "$secret" -e "wrong-password" "$home"/*.log && fail "a password reached the output"
echo "PASS"
