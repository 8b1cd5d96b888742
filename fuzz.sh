#!/usr/bin/env bash
# Builds the fuzz targets with Clang, AddressSanitizer and UndefinedBehaviorSanitizer, and runs each in turn.
# Usage: ./fuzz.sh [seconds per target, default 60] [target ...]   (targets: hallfame helpline drawing)
# New interesting inputs collect in build-fuzz/corpus/<target>; a crash is written to fuzz/crashes/<target>/,
# where ./test.sh replays it from then on.
set -euo pipefail
NIM_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$NIM_ROOT/scripts/setup.sh"
nim_install_packages

seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(hallfame helpline drawing)

dir="$NIM_ROOT/build-fuzz"
CC=clang CXX=clang++ nim_build_targets "$dir" "${targets[@]/#/fuzz_}" -- \
    -DNIM_FUZZ=ON -DNIM_SANITIZE=ON -DNIM_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo

export QT_QPA_PLATFORM=offscreen
# Qt's and fontconfig's caches live for the whole process; they are not the targets' leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
for target in "${targets[@]}"; do
    work="$dir/corpus/$target"
    crashes="$NIM_ROOT/fuzz/crashes/$target"
    log="$dir/fuzz_$target.log"
    mkdir -p "$work" "$crashes"
    # Room for more than the 100 records of a full file; a help line is a line, not a book.
    case $target in
        hallfame) maxlen=8192 ;;
        helpline) maxlen=512 ;;
        *) maxlen=4096 ;;
    esac
    echo "== $target: $seconds s (log: $log)"
    set +e
    "$dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 -max_len=$maxlen \
        -artifact_prefix="$crashes/" "$work" "$NIM_ROOT/fuzz/corpus/$target" >"$log" 2>&1
    rc=$?
    set -e
    grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY|.*Test unit written)' "$log" || true
    if [ $rc -ne 0 ]; then
        echo "!! $target found a fault (exit $rc); the input is in $crashes"
        status=1
    fi
done
exit $status
