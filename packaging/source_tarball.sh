#!/usr/bin/env bash
# Makes the source tarball entfernungen-VERSION.tar.gz in OUT_DIR and prints its path: exactly the
# files that git tracks, as HEAD has them, in one top folder, plus the file SOURCE_DATE_EPOCH with
# the last commit's time, which builds from the tarball use where there is no git. The same commit
# always gives the same bytes (reproducible_tar.sh).
# Usage: bash packaging/source_tarball.sh OUT_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
out_dir=$1

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "source_tarball.sh: the source tarball is made from a git checkout" >&2
  exit 1
fi
version=$(bash packaging/version.sh)
epoch=$(git log -1 --format=%ct)
name=entfernungen-$version

mkdir -p "$out_dir"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
# HEAD's files, not the work tree's: what is not committed cannot be built again from a tag.
git archive --format=tar --prefix="$name/" HEAD | tar -x -C "$stage"
echo "$epoch" >"$stage/$name/SOURCE_DATE_EPOCH"
SOURCE_DATE_EPOCH=$epoch bash packaging/reproducible_tar.sh "$stage" "$name" "$out_dir/$name.tar.gz"
echo "$out_dir/$name.tar.gz"
