#!/usr/bin/env bash
# Runs the layering check on small trees, one per case, and fails when it passes a fault or
# rejects a sound include.
set -euo pipefail
check="$(dirname "$0")/engine-includes.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# file | its include | expected result of the check
cases=(
    "records/records.cpp|engine/core/errors.h|pass"
    "datafile/datafile.cpp|engine/maindata/qvdata.h|pass"
    "search/filesearch.cpp|app/frame/mainform.h|fail"
    "core/errors.h|tools/builders/maindatawriter.h|fail"
    "writer/phonecreator.cpp|bench/benchdata.h|fail"
    "records/records.cpp|engine/regions/region.h|fail"
    "datafile/datafilev2.cpp|engine/maindata/qvdata.h|fail"
    "newmodule/thing.cpp|engine/core/errors.h|fail"
)

faults=0
for entry in "${cases[@]}"; do
    IFS='|' read -r file header expected <<< "$entry"
    tree="$work/tree"
    rm -rf "$tree"
    mkdir -p "$tree/engine/$(dirname "$file")"
    printf '#include <QString>\n  #  include "%s"  // used\n' "$header" > "$tree/engine/$file"
    if bash "$check" "$tree" > /dev/null; then actual=pass; else actual=fail; fi
    if [[ "$actual" != "$expected" ]]; then
        echo "engine/$file including $header: the check gave $actual, expected $expected"
        faults=$((faults + 1))
    fi
done
exit $(( faults > 0 ))
