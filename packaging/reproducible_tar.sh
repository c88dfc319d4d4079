#!/usr/bin/env bash
# Packs the folder PARENT/NAME into OUT.tar.gz the same to the byte wherever and whenever it is
# made: members sorted by name, owner and group 0, modes from the files' executable bits only, every
# time SOURCE_DATE_EPOCH, and gzip without a name or time of its own.
# Usage: SOURCE_DATE_EPOCH=... bash packaging/reproducible_tar.sh PARENT NAME OUT.tar.gz
set -euo pipefail
parent=$1
name=$2
out=$3
: "${SOURCE_DATE_EPOCH:?SOURCE_DATE_EPOCH must be set}"
LC_ALL=C tar --sort=name --format=gnu --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 \
  --numeric-owner --mode='a=rX,u+w' -C "$parent" -cf - "$name" | gzip -9n >"$out"
