#!/usr/bin/env bash
# Checks that generated library text is FORTRAN 77 that gfortran compiles in
# fixed form: generate_tree writes a small tree, gfortran compiles each file.
set -euo pipefail
generator=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$generator" "$dir/tree" 8 4000 11 >/dev/null
for file in "$dir"/tree/*.f; do
  if ! gfortran -c -ffixed-form -std=legacy -o "$dir/unit.o" "$file" 2>"$dir/errors"; then
    echo "gfortran rejects $(basename "$file"):"
    cat "$dir/errors"
    exit 1
  fi
  if awk 'length($0) > 72 { bad = 1 } END { exit !bad }' "$file"; then
    echo "$(basename "$file") has a line past column 72"
    exit 1
  fi
done
