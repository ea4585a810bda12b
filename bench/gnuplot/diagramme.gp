# The six charts of velmora-render drawn with gnuplot from the sections of one year file, as a
# user would chart the data by hand. Called by vergleich.sh with
#   gnuplot -e "d='SECTION_DIR'; out='PNG_DIR'; planet='JUPITER'" diagramme.gp
# where SECTION_DIR holds one TAB-separated file per section (sonne.txt, mond.txt, planet.txt).
set terminal pngcairo size 832,507 font "DejaVu Sans,8"
set datafile separator "\t"
set datafile missing "-"
set xdata time
set timefmt "%d.%m.%Y"
set format x "%b"
set grid
set key outside right
set xtics 2629800

# Clock time hh:mm as hours of the night (12..36): morning times follow the evening before.
# (strptime, because gnuplot reads "08" as a bad octal number.)
uhr(s) = (s eq "-" || s eq "" || s[1:4] eq "None") ? NaN : \
         (h = strptime("%H:%M", s[1:5]) / 3600.0, h < 12 ? h + 24 : h)

sonne = d."/sonne.txt"
mond = d."/mond.txt"
planetdatei = d."/planet.txt"

set output out."/sichtbarkeit.png"
set title planet." – Sichtbarkeit"
set yrange [16:32]
set ylabel "MEZ (Stunden nach Mittag)"
plot sonne using 1:(uhr(strcol(3))) with lines lc rgb "#ff8000" title "Untergang", \
     sonne using 1:(uhr(strcol(2))) with lines lc rgb "#ff8000" title "Aufgang", \
     sonne using 1:(uhr(strcol(5))) with lines lc rgb "#4080ff" title "bürgerl.", \
     sonne using 1:(uhr(strcol(4))) with lines lc rgb "#4080ff" notitle, \
     sonne using 1:(uhr(strcol(7))) with lines lc rgb "#2040c0" title "naut.", \
     sonne using 1:(uhr(strcol(6))) with lines lc rgb "#2040c0" notitle, \
     sonne using 1:(uhr(strcol(9))) with lines lc rgb "#000080" title "astr.", \
     sonne using 1:(uhr(strcol(8))) with lines lc rgb "#000080" notitle, \
     mond using 1:(uhr(strcol(2))) with points pt 7 ps 0.3 lc rgb "#c0c0c0" title "Mond auf", \
     mond using 1:(uhr(strcol(3))) with points pt 7 ps 0.3 lc rgb "#808080" title "Mond unter", \
     planetdatei using 1:(uhr(strcol(2))) with points pt 7 ps 0.3 lc rgb "#00a000" title "Aufgang", \
     planetdatei using 1:(uhr(strcol(3))) with points pt 7 ps 0.3 lc rgb "#a00000" title "Meridian", \
     planetdatei using 1:(uhr(strcol(4))) with points pt 7 ps 0.3 lc rgb "#0000a0" title "Untergang"
set autoscale y
unset key

# The five value charts: file name, column of the planet section, axis title.
namen = "leuchtkraft durchmesser elongation beleuchtet entfernung"
titel = "'Helligkeit (mag)' 'Durchmesser (Bogensekunden)' 'Elongation (Grad)' 'Beleuchteter Teil' 'Entfernung (AE)'"
do for [i = 1:5] {
  set output out."/".word(namen, i).".png"
  set title planet
  set ylabel word(titel, i)
  if (i == 1) { set yrange [*:*] reverse } else { set yrange [*:*] noreverse }
  plot planetdatei using 1:(column(i + 4)) with lines lw 2 lc rgb "#0000c0"
}
