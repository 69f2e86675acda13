#!/usr/bin/env bash
# Does what a page of the docs shows, in FOLDER: a block whose first line after the fence names a file, as
# "```json content/data/enemies/rogue_maren.json", is written to that file; one that names a file and a list, as
# "```json content/data/islands/1_greenhollow.json Dungeons", is appended to that list of the file; and a "```sh" block
# is run there, in the order of the page. Other blocks are only read.
# With --code, only the C++ files are written, and nothing is run.
# Usage: extract_snippets.sh [--code] FOLDER PAGE...
set -euo pipefail
here=$(dirname "$(realpath "$0")")
code_only=false
if [ "$1" = --code ]; then code_only=true && shift; fi
folder=$(realpath "$1")
shift

blocks=$(mktemp -d)
trap 'rm -rf "$blocks"' EXIT

for page in "$@"; do
  # Each block goes to a numbered file, and its fence line to a list beside them.
  awk -v out="$blocks" '
    /^```/ && !open { open = 1; count++; file = sprintf("%s/%04d", out, count); print substr($0, 4) >(out "/fences");
                      printf "" >file; next }
    /^```/ && open  { open = 0; close(file); next }
    open            { print >file }
  ' "$page"
  [ -f "$blocks/fences" ] || continue
  number=0
  while read -r kind path list; do
    number=$((number + 1))
    block=$(printf '%s/%04d' "$blocks" "$number")
    if [ "$kind" = sh ] && ! $code_only; then
      (cd "$folder" && bash -euo pipefail "$block" </dev/null) || { echo "$page: the commands of block $number failed" >&2; exit 1; }
    elif [ -n "${path:-}" ] && { ! $code_only || [ "$kind" = cpp ]; }; then
      mkdir -p "$(dirname "$folder/$path")"
      if [ -n "${list:-}" ]; then
        cmake -DFILE="$folder/$path" -DLIST="$list" -DITEM="$block" -P "$here/append_to_list.cmake"
      else
        cp "$block" "$folder/$path"
      fi
    fi
  done <"$blocks/fences"
  rm -f "$blocks"/*
done
