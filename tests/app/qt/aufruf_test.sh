#!/bin/sh
# velmora on the command line: --help and --version end at once; what neither it nor Qt takes is
# refused with a line naming it, the synopsis and exit status 2, before any window opens.
# Usage: aufruf_test.sh VELMORA (with QT_QPA_PLATFORM=offscreen)
velmora=$1
fehler=0
# Qt warns on standard error without a runtime folder of the user's.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rmdir "$XDG_RUNTIME_DIR"' EXIT
pruefe() {  # erwarteter-status erwarteter-anfang argumente…
  status=$1 anfang=$2
  shift 2
  aus=$("$velmora" "$@" 2>&1 </dev/null)
  ist=$?
  case $aus in
    "$anfang"*) ;;
    *) echo "velmora $*: Ausgabe beginnt nicht mit „$anfang“: $aus"; fehler=1 ;;
  esac
  [ "$ist" = "$status" ] || { echo "velmora $*: Status $ist statt $status"; fehler=1; }
}
pruefe 2 "velmora: Unbekannte Option „--bogus“; --help zeigt alle Optionen.
Aufruf: velmora" --bogus
pruefe 2 "velmora: Unbekannte Option „jahr.txt“" -style fusion jahr.txt
pruefe 0 "Aufruf: velmora" --help
pruefe 0 "velmora " --version
case $("$velmora" --help) in *"2  falscher Aufruf"*) ;; *) echo "--help nennt Status 2 nicht"; fehler=1 ;; esac
exit $fehler
