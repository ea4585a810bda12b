#!/usr/bin/env bash
# Times velmora-render --out against gnuplot drawing the same six charts from the same year file.
#   bench/gnuplot/vergleich.sh VELMORA_RENDER YEAR_FILE [OBJECT]
# OBJECT is a planet name as in the file's markers (default JUPITER). The gnuplot side counts
# what a user would run by hand: awk cutting the file into its sections, then one gnuplot call.
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
render=$(realpath "$1")
datei=$(realpath "$2")
planet=${3:-JUPITER}
name=$(basename "$datei")
jahr=${name#_}
jahr=${jahr%.txt}
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
mkdir -p "$arbeit/velmora" "$arbeit/gnuplot" "$arbeit/abschnitte"

# The object as velmora-render knows it: "JUPITER" -> "Jupiter".
objekt="${planet:0:1}${planet:1}"
objekt="${objekt:0:1}$(tr '[:upper:]' '[:lower:]' <<< "${objekt:1}")"

cat > "$arbeit/gnuplot.sh" <<SKRIPT
#!/usr/bin/env bash
set -e
awk -v p="-$planet-" -v d="$arbeit/abschnitte" '
  { sub(/\r\$/, "") }
  /^-[A-Z]+-\$/ { ziel = (\$0 == "-SONNE-") ? "sonne" : (\$0 == "-MOND-") ? "mond" : (\$0 == p) ? "planet" : ""; titel = 1; next }
  \$0 == "" { ziel = ""; next }
  titel { titel = 0; next }
  ziel != "" { print > (d "/" ziel ".txt") }' "$datei"
gnuplot -e "d='$arbeit/abschnitte'; out='$arbeit/gnuplot'; planet='$planet'" "$hier/diagramme.gp"
SKRIPT
chmod +x "$arbeit/gnuplot.sh"

hyperfine -N --warmup 2 --min-runs 20 --export-markdown "$arbeit/ergebnis.md" \
  -n velmora-render "$render --dir $(dirname "$datei") --year $jahr --object $objekt --out $arbeit/velmora" \
  -n gnuplot "$arbeit/gnuplot.sh"
cat "$arbeit/ergebnis.md"
ls "$arbeit/velmora" "$arbeit/gnuplot"
