#!/usr/bin/env bash
# Runs a CLI read and write against the virtual radio under valgrind and prints the leak summaries.
# Usage: bench/valgrind-cli.sh [BUILD_DIR]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build}/bin
work=$(mktemp -d)
trap 'kill "$radio" 2>/dev/null || true; rm -rf "$work"' EXIT
"$bin/veltramo-radio" --link "$work/radio" > "$work/radio.log" 2>&1 &
radio=$!
for _ in $(seq 50); do [ -e "$work/radio" ] && break; sleep 0.1; done
for op in read write; do
    echo "== veltramo-cli $op"
    valgrind --leak-check=full --error-exitcode=3 "$bin/veltramo-cli" --app-dir "$bin/data" --config-dir "$work/cfg" \
        "$op" --port "$work/radio" "$work/radio.dat" 2> "$work/$op.valgrind"
    grep -E "definitely lost|indirectly lost|possibly lost|ERROR SUMMARY" "$work/$op.valgrind"
done
