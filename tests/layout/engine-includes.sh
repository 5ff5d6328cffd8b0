#!/usr/bin/env bash
# Fails when a file of the engine includes a header of the program, the tools or the benchmarks,
# or a header of an engine module above its own, other than the uses each module's main header
# gives a reason for.
# Usage: engine-includes.sh PROJECT_ROOT
set -euo pipefail
root="${1:?usage: engine-includes.sh PROJECT_ROOT}"

# The engine's modules, lowest first: a module may include the modules before it.
layers=(core platform language version records datafile search writer maindata address names
    regions corrections phonedata)
# Includes of a module above: the including file and the included header.
allowed_upward=(
    "datafile/datafile.cpp engine/maindata/qvdata.h"
    "maindata/qvregion.cpp engine/address/addressfactory.h"
)

rank() {
    local i
    for i in "${!layers[@]}"; do
        if [[ "${layers[$i]}" == "$1" ]]; then echo "$i"; return; fi
    done
    echo -1
}

is_allowed() {
    local pair
    for pair in "${allowed_upward[@]}"; do
        [[ "$pair" == "$1 $2" ]] && return 0
    done
    return 1
}

faults=0
cd "$root/engine"
while IFS= read -r -d '' file; do
    file="${file#./}"
    module="${file%%/*}"
    own=$(rank "$module")
    if [[ "$own" == -1 ]]; then
        echo "engine/$file: not in a known engine module"
        faults=$((faults + 1))
        continue
    fi
    while IFS= read -r header; do
        case "$header" in
            app/* | tools/* | bench/*)
                echo "engine/$file includes $header"
                faults=$((faults + 1)) ;;
            engine/*)
                used="${header#engine/}"
                used="${used%%/*}"
                other=$(rank "$used")
                if (( other > own )) && ! is_allowed "$file" "$header"; then
                    echo "engine/$file includes $header of a module above its own"
                    faults=$((faults + 1))
                fi ;;
        esac
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find . -mindepth 2 \( -name '*.h' -o -name '*.cpp' \) -print0)

if (( faults > 0 )); then
    echo "$faults include(s) break the engine's layering"
    exit 1
fi
