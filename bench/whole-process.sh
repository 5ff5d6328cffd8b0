#!/usr/bin/env bash
# Whole processes side by side, as a user meets them: `tdxtool build` and `tdxtool import` (the
# import wizard's run, the rows read as delimited text) against the sqlite3 shell's .import of the
# same rows, `tdxtool search --count` against the shell's count of the same query, and `tdxtool
# export` of every entry against the shell writing its table to a file, each pair run in turn; prints the median wall time and peak memory of each and the
# median of the pairs' time ratios.
#
#   bash bench/whole-process.sh BUILD_FOLDER [ROWS] [RUNS]
#
# BUILD_FOLDER is a Release build (bench_generate and tdxtool built); ROWS defaults to 1000000,
# RUNS to 5. The work files go to a temporary folder that is removed at the end.
#
# The peer's set-up: the table of the ten columns; the .import with the journal and syncing off
# and a 256 MB page cache, as a user loading a database in bulk sets it; the three indexes of the
# directory file's stored orders (phone; last, first and middle name; town, street and building)
# built after the rows; ANALYZE. The shell's queries compare texts exactly, which favours it: the
# directory's searches ignore letter case.
set -euo pipefail

build=${1:?usage: whole-process.sh BUILD_FOLDER [ROWS] [RUNS]}
rows=${2:-1000000}
runs=${3:-5}
tdxtool="$build/tools/tdxtool"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/bench/bench_generate" "$rows" "$work/rows.tsv"

import_rows() {
    rm -f "$work/peer.sqlite"
    sqlite3 "$work/peer.sqlite" <<SQL
PRAGMA journal_mode = OFF;
PRAGMA synchronous = OFF;
PRAGMA cache_size = -262144;
CREATE TABLE entries (phone INTEGER, last_name TEXT, first_name TEXT, middle_name TEXT, town TEXT,
    street TEXT, building INTEGER, building_part TEXT, flat INTEGER, flat_letter TEXT);
.mode tabs
.import '$work/rows.tsv' entries
CREATE INDEX entries_phone ON entries (phone);
CREATE INDEX entries_name ON entries (last_name, first_name, middle_name);
CREATE INDEX entries_address ON entries (town, street, building);
ANALYZE;
SQL
}
export -f import_rows
export work

# One run of a command: "seconds peak-kilobytes" (time's own seconds have only two decimals).
measure() {
    local start end
    start=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$work/time" "$@" > /dev/null 2>&1
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000 ))e-6 $(cat "$work/time")"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Runs the two commands in turn RUNS times after one warm-up of each and prints the figures.
compare() {
    local name=$1 ours=$2 theirs=$3
    bash -c "$ours" > /dev/null 2>&1; bash -c "$theirs" > /dev/null 2>&1
    : > "$work/pairs"
    for _ in $(seq "$runs"); do
        read -r ourTime ourPeak < <(measure bash -c "$ours")
        read -r theirTime theirPeak < <(measure bash -c "$theirs")
        echo "$ourTime $ourPeak $theirTime $theirPeak" >> "$work/pairs"
    done
    printf '%-24s ours %7.4f s %6.1f MB   SQLite %7.4f s %6.1f MB   time ratio %5.2f\n' "$name" \
        "$(awk '{ print $1 }' "$work/pairs" | median)" "$(awk '{ print $2 / 1000 }' "$work/pairs" | median)" \
        "$(awk '{ print $3 }' "$work/pairs" | median)" "$(awk '{ print $4 / 1000 }' "$work/pairs" | median)" \
        "$(awk '{ print ($3 > 0 ? $1 / $3 : 0) }' "$work/pairs" | median)"
}

echo "Whole processes on $rows entries, median of $runs runs (wall time, peak resident memory)"
compare "build / .import" "'$tdxtool' build '$work/rows.tsv' '$work/directory.dat'" "import_rows"
# The import reads the same rows under a line of names: a delimited text file takes its field
# count from its first line, where a row's empty last fields open none. The ten columns go to
# their targets: phone, last, first and middle name, town, street, the building's main number and
# part, the apartment's main number and addition.
{ printf 'phone\tlast\tfirst\tmiddle\ttown\tstreet\tbuilding\tpart\tflat\tletter\n'; cat "$work/rows.tsv"; } \
    > "$work/named.tsv"
compare "import / .import" "'$tdxtool' import '$work/named.tsv' '$work/imported.dat' --names \
    --source-codepage 65001 --map 0=0,4=1,5=2,6=3,7=4,8=5,10=6,11=7,14=8,15=9" "import_rows"

IFS=$'\t' read -r phone last _ _ _ street building _ < "$work/rows.tsv"
query() { echo "sqlite3 '$work/peer.sqlite' \"SELECT count(*) FROM entries WHERE $1\""; }
compare "exact last name" "'$tdxtool' search '$work/directory.dat' --last '$last' --count" \
    "$(query "last_name = '$last'")"
compare "phone number" "'$tdxtool' search '$work/directory.dat' --phone $phone --count" \
    "$(query "phone = $phone")"
compare "street with building" \
    "'$tdxtool' search '$work/directory.dat' --street '$street' --building $building --count" \
    "$(query "street = '$street' AND building = $building")"
compare "header (open, load)" "'$tdxtool' header '$work/directory.dat'" "$(query "rowid = 1")"

# The export of every entry against the shell writing the same rows of its table to a file:
# tab-separated text against its tab mode, XML and DBF against its CSV mode, all in UTF-8.
dump() { echo "sqlite3 '$work/peer.sqlite' '.mode $1' \".output '$work/dump'\" 'SELECT * FROM entries'"; }
for format in text xml dbf; do
    peer=$([ "$format" = text ] && dump tabs || dump csv)
    compare "export $format" \
        "'$tdxtool' export '$work/directory.dat' --format $format --codepage 65001 '$work/export.$format'" "$peer"
done
