#!/usr/bin/env bash
# Checks the Debian package built in the folder $1 (make package): the desktop entry and the
# AppStream metainfo validate, lintian finds no error, and the programs of the unpacked package
# run, so that none of them reaches into the build tree.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$1
desktop-file-validate "$here/app/qt/velmora.desktop"
appstreamcli validate --no-net "$here/paket/de.velmora.Velmora.metainfo.xml"
deb=$(ls -t "$build"/velmora_*.deb | head -n 1)
echo "lintian $deb"
# Errors fail the check; the notes that remain are explained in docs/mitwirken.md.
lintian --fail-on error "$deb"
auspack=$(mktemp -d)
trap 'rm -rf "$auspack"' EXIT
dpkg-deb -x "$deb" "$auspack"
# The build tree is moved out of reach, so a program that still looks there fails.
for programm in velmora velmora-ephem velmora-render; do
  env -i PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen "$auspack/usr/bin/$programm" --version
  if strings "$auspack/usr/bin/$programm" | grep -qF "$(cd "$build" && pwd)"; then
    echo "$programm nennt einen Pfad im Build-Ordner" >&2
    exit 1
  fi
done
for seite in velmora velmora-ephem velmora-render; do
  test -f "$auspack/usr/share/man/man1/$seite.1.gz"
done
echo "Paket in Ordnung: $deb"
