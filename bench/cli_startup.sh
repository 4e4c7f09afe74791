#!/usr/bin/env bash
# Whole-process figures of natlight-cli: the wall time of one request from
# exec to exit (hyperfine, 100 runs after 10 warm-up runs, beside /bin/true as
# the machine's own floor), and the throughput of a batch of 100,000 day
# requests read from a file.
# Usage: bench/cli_startup.sh [NATLIGHT_CLI]      (default build/src/natlight-cli)
set -euo pipefail
cli=$(realpath "${1:-build/src/natlight-cli}")
command -v hyperfine >/dev/null || { echo "hyperfine is missing (scripts/setup --packages)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

day="$cli day --date 1997-09-24 --zone 3 --lat 56.00 --lon 37.37 --height 0 --json"
month="$cli month --month 1997-09 --zone 3 --lat 56.00 --lon 37.37 --height 0 --json"
pdf="$cli month --month 1997-09 --zone 3 --lat 56.00 --lon 37.37 --height 0 --pdf $work/m.pdf"
hyperfine -N --warmup 10 --runs 100 --export-markdown "$work/start.md" \
  -n "/bin/true" "/bin/true" -n "day --json" "$day" -n "month --json" "$month" -n "month --pdf (Qt)" "$pdf" \
  >/dev/null
cat "$work/start.md"

# The batch: 100,000 day requests over many dates and places.
awk 'BEGIN { for (i = 0; i < 100000; i++)
  printf "{\"command\":\"day\",\"date\":\"%d-%02d-%02d\",\"zone\":%d,\"lat\":\"%d.%02d\",\"lon\":\"37.37\",\"height\":0}\n",
    1900 + (i * 37) % 201, 1 + i % 12, 1 + (i * 7) % 28, i % 25, -60 + (i * 13) % 140, i % 60 }' >"$work/days.jsonl"
start=$(date +%s.%N)
"$cli" batch <"$work/days.jsonl" >"$work/answers.jsonl"
end=$(date +%s.%N)
lines=$(wc -l <"$work/answers.jsonl")
awk -v n="$lines" -v s="$start" -v e="$end" \
  'BEGIN { printf "\nbatch: %d day requests in %.2f s: %.0f requests per second\n", n, e - s, n / (e - s) }'
