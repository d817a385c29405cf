#!/usr/bin/env bash
# Applies the committed .clang-format to every C++ file git knows of; with --check
# only lists the files that differ and fails if there are any.
set -euo pipefail
cd "$(dirname "$0")/.."
list() { git ls-files -z '*.cpp' '*.h'; }
if [ "${1:-}" = "--check" ]; then
  if ! list | xargs -0 -n 40 -P "$(nproc)" clang-format --dry-run -Werror >/dev/null 2>/tmp/format.$$; then
    grep -o '^[^:]*\.\(cpp\|h\)' /tmp/format.$$ | sort -u | sed 's/^/format: not formatted (run tools\/format.sh): /' >&2
    rm -f /tmp/format.$$
    exit 1
  fi
  rm -f /tmp/format.$$
else
  list | xargs -0 -n 40 -P "$(nproc)" clang-format -i
fi
