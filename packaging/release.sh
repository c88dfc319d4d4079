#!/usr/bin/env bash
# Builds every download of this version into dist/, and nothing else there: the source tarball,
# the Debian and RPM packages, the Windows ZIP, the web site as a tarball, and SHA256SUMS over
# them. The source tarball passes distcheck first. Everything is reproducible: built again from
# the same commit, in another folder, at another time, in another time zone or with another
# umask, every file is the same to the byte (SOURCE_DATE_EPOCH from the last commit, build paths
# mapped away by the compilers, archives with sorted members and fixed owners, modes and times).
# Usage: bash packaging/release.sh   (from a checkout whose tracked files are committed)
set -euo pipefail
cd "$(dirname "$0")/.."
# Folders that CPack, tar and the site's build make get the same modes whoever builds.
umask 022

# rpmbuild cannot build in a folder whose path holds a space; say so now, not minutes from now.
case $PWD in
  *[[:space:]]*)
    echo "release.sh: the checkout's path holds white space, which rpmbuild cannot build in:" >&2
    echo "  $PWD" >&2
    echo "move or clone it to a path without spaces" >&2
    exit 1
    ;;
esac
# An assignment, so that a failing git status stops the script.
changes=$(git status --porcelain --untracked-files=no)
if [ -n "$changes" ]; then
  echo "release.sh: commit or stash the changes first; a release is built from a commit" >&2
  git status --short --untracked-files=no >&2
  exit 1
fi
version=$(bash packaging/version.sh)
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
echo "release.sh: entfernungen $version, SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH"

staging=build-release
rm -rf "$staging"
mkdir -p "$staging"
tarball=$(bash packaging/source_tarball.sh "$staging")
bash packaging/distcheck.sh "$tarball"

make package
make rpm
make windows
make web-site

# ZIP entries carry the files' times, which CPack takes from the moment it copies them.
strip-nondeterminism --timestamp "$SOURCE_DATE_EPOCH" build-windows/entfernungen-"$version"-*.zip

web=entfernungen-$version-web
rm -rf "build-wasi/$web"
cp -r build-wasi/site "build-wasi/$web"
bash packaging/reproducible_tar.sh build-wasi "$web" "$staging/$web.tar.gz"
rm -rf "build-wasi/$web"

# The packages under the names CPack gave them, one of each.
packages=(build-deb/entfernungen_"$version"_*.deb build-rpm/entfernungen-"$version"-*.rpm
  build-windows/entfernungen-"$version"-*.zip)
for package in "${packages[@]}"; do
  [ -f "$package" ] || { echo "release.sh: no package $package" >&2; exit 1; }
done
[ ${#packages[@]} -eq 3 ] || { echo "release.sh: more packages than one of each:" "${packages[@]}" >&2; exit 1; }

rm -rf dist
mkdir dist
cp "$tarball" "$staging/$web.tar.gz" "${packages[@]}" dist/
(cd dist && sha256sum -- * >SHA256SUMS.new && mv SHA256SUMS.new SHA256SUMS && sha256sum -c --quiet SHA256SUMS)
echo "release.sh: dist/ holds"
ls -l dist
