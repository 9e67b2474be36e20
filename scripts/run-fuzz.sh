#!/usr/bin/env bash
# Runs every libFuzzer program of a fuzz build folder for a set time, a few at a time.
#   scripts/run-fuzz.sh BUILD_DIR SECONDS JOBS
# Each target starts from its committed corpus (fuzz/corpus/<Name>, only read) and grows a working corpus in the build
# folder. Findings go to fuzz/findings/<Name>-crash-…; the run fails when any target found something.
set -u
build=${1:-build-fuzz}
seconds=${2:-60}
jobs=${3:-2}
root=$(cd "$(dirname "$0")/.." && pwd)
findings="$root/fuzz/findings"
mkdir -p "$findings"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software

run_one() {
    local program=$1 name
    name=$(basename "$program")
    name=${name#fuzz-}
    local work="$build/fuzz-corpus/$name" log="$build/fuzz-$name.log"
    mkdir -p "$work" "$root/fuzz/corpus/$name"
    if "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$findings/$name-" "$work" "$root/fuzz/corpus/$name" >"$log" 2>&1; then
        echo "fuzz $name: no finding in ${seconds}s ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs)"
    else
        echo "fuzz $name: FINDING, see $log and $findings"
        return 1
    fi
}
export -f run_one
export build seconds findings root

programs=$(find "$build" -maxdepth 1 -type f -name 'fuzz-*' -perm -u+x | sort)
if [ -z "$programs" ]; then
    echo "no fuzz programs in $build" >&2
    exit 1
fi
echo "$programs" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {}
