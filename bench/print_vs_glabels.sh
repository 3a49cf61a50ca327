#!/usr/bin/env bash
# Our print verb against gLabels' batch printer on the same A4 sheet of 3 x 8 labels (60 x 30 mm,
# a Code 128 barcode and three merged texts each):
#   (a) 2,400 distinct records -> 100 sheets, both tools;
#   (b) 1,000 sheets: ours from 24,000 distinct records, gLabels' from 240 records x 100 copies.
# Targets: (a) under 1/5 of gLabels' time, (b) under 1/3; our peak memory under 300 MB and flat
# from 100 to 1,000 sheets. gLabels is installed here on demand; without it only our side runs.
set -uo pipefail
cd "$(dirname "$0")/.."
bin=${KARTELON_BUILD_DIR:-build}/src/kartelon
bench=${KARTELON_BUILD_DIR:-build}/bench/print_bench
[ -x "$bin" ] && [ -x "$bench" ] || { echo "build first (scripts/build.sh)"; exit 1; }

if ! command -v glabels-3-batch >/dev/null; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  { $sudo apt-get install -y --no-install-recommends glabels ||
    { $sudo apt-get update && $sudo apt-get install -y --no-install-recommends glabels; }; } \
    >/dev/null 2>&1 || true
fi
have_glabels=0
command -v glabels-3-batch >/dev/null && have_glabels=1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# measure CMD...: runs CMD under /usr/bin/time -v; prints "wall_seconds cpu_seconds peak_MB".
# Times are compared on CPU (user + system): wall time on a shared machine measures the load.
measure() {
  local log="$work/time.log"
  /usr/bin/time -v "$@" >"$work/out.log" 2>"$log" || { echo "FAILED: $*" >&2; cat "$log" >&2; }
  local el rss cpu secs
  el=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$log")
  rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$log")
  cpu=$(awk -F': ' '/User time|System time/ {s += $2} END {print s}' "$log")
  # h:mm:ss or m:ss.cc -> seconds
  secs=$(echo "$el" | awk -F: '{ if (NF==3) print $1*3600+$2*60+$3; else print $1*60+$2 }')
  echo "$secs $cpu $((rss / 1024))"
}

glabels_template() {  # CSV -> template
  cat <<XML
<?xml version="1.0"?>
<Glabels-document xmlns="http://glabels.org/xmlns/3.0/">
  <Template brand="Bench" part="3x8" size="A4" _description="3 x 8 labels 60 x 30 mm">
    <Meta category="label"/>
    <Label-rectangle id="0" width="60mm" height="30mm" round="0mm" x_waste="0mm" y_waste="0mm">
      <Markup-margin size="1mm"/>
      <Layout nx="3" ny="8" x0="5mm" y0="5mm" dx="65mm" dy="35mm"/>
    </Label-rectangle>
  </Template>
  <Objects id="0" rotate="False">
    <Object-barcode x="2mm" y="4mm" w="45mm" h="12mm" backend="gnu-barcode" style="Code128" text="True" checksum="True" color="0x000000ff" field="NUMARA" a0="1" a1="0" a2="0" a3="1" a4="0" a5="0"/>
    <Object-text x="2mm" y="1mm" w="56mm" h="3mm" justify="Left" valign="Top" auto_shrink="False" a0="1" a1="0" a2="0" a3="1" a4="0" a5="0"><Span font_family="Liberation Sans" font_size="7" font_weight="Bold" font_italic="False" color="0x000000ff" line_spacing="1"><Field name="FIRMA"/></Span></Object-text>
    <Object-text x="2mm" y="18mm" w="56mm" h="3mm" justify="Left" valign="Top" auto_shrink="False" a0="1" a1="0" a2="0" a3="1" a4="0" a5="0"><Span font_family="Liberation Sans" font_size="7" font_weight="Bold" font_italic="False" color="0x000000ff" line_spacing="1"><Field name="AD"/></Span></Object-text>
    <Object-text x="2mm" y="22mm" w="56mm" h="4mm" justify="Left" valign="Top" auto_shrink="False" a0="1" a1="0" a2="0" a3="1" a4="0" a5="0"><Span font_family="Liberation Sans" font_size="9" font_weight="Bold" font_italic="False" color="0x000000ff" line_spacing="1"><Field name="FIYAT"/></Span></Object-text>
  </Objects>
  <Merge type="Text/Comma/Line1Keys" src="$1"/>
</Glabels-document>
XML
}

csv() {  # N FILE: the same records our catalogue holds
  awk -v n="$1" 'BEGIN { print "NUMARA,AD,FIRMA,FIYAT";
    for (i = 1; i <= n; i++) printf "KRT%05d,Urun %d,Firma %d,%d.50 TL\n", i, i, i % 7, i % 90 }' >"$2"
}

printf "%-46s %8s %8s %8s %12s\n" "run" "wall s" "CPU s" "peak MB" "PDF bytes"
row() {
  printf "%-46s %8s %8s %8s %12s\n" "$1" "$2" "$3" "$4" "$(stat -c %s "$5" 2>/dev/null || echo -)"
}

"$bench" make-root "$work/r100" 2400
"$bench" make-root "$work/r1000" 24000
read -r our_a_wall our_a our_a_mb < <(measure "$bin" print --root "$work/r100" --out "$work/our_a.pdf")
row "ours (a): 2,400 records -> 100 sheets" "$our_a_wall" "$our_a" "$our_a_mb" "$work/our_a.pdf"
grep -q "2400 labels on 100 sheets" "$work/out.log" || echo "  unexpected output: $(cat "$work/out.log")"
read -r our_b_wall our_b our_b_mb < <(measure "$bin" print --root "$work/r1000" --out "$work/our_b.pdf")
row "ours (b): 24,000 records -> 1,000 sheets" "$our_b_wall" "$our_b" "$our_b_mb" "$work/our_b.pdf"
grep -q "24000 labels on 1000 sheets" "$work/out.log" || echo "  unexpected output: $(cat "$work/out.log")"

verdict() { awk -v a="$1" -v b="$2" -v f="$3" 'BEGIN { r = a / b;
  printf "CPU %.3f of gLabels%s (target < %s)\n", r, (r < 1 / f ? ", met" : ", NOT met"), "1/" f }'; }

if [ "$have_glabels" = 1 ]; then
  csv 2400 "$work/a.csv"; glabels_template "$work/a.csv" >"$work/a.glabels"
  csv 240 "$work/b.csv"; glabels_template "$work/b.csv" >"$work/b.glabels"
  read -r gl_a_wall gl_a gl_a_mb < <(measure glabels-3-batch -o "$work/gl_a.pdf" "$work/a.glabels")
  row "gLabels (a): 2,400 records -> 100 sheets" "$gl_a_wall" "$gl_a" "$gl_a_mb" "$work/gl_a.pdf"
  read -r gl_b_wall gl_b gl_b_mb < <(measure glabels-3-batch -c 100 -o "$work/gl_b.pdf" "$work/b.glabels")
  row "gLabels (b): 240 records x 100 -> 1,000 sheets" "$gl_b_wall" "$gl_b" "$gl_b_mb" "$work/gl_b.pdf"
  echo "(a) time: $(verdict "$our_a" "$gl_a" 5)"
  echo "(b) time: $(verdict "$our_b" "$gl_b" 3)"
else
  echo "gLabels is not available: only our side was measured"
fi
awk -v a="$our_a_mb" -v b="$our_b_mb" 'BEGIN {
  printf "memory: %d MB at 100 sheets, %d MB at 1,000 (target < 300 MB and flat): %s\n", a, b,
    (b < 300 && b <= a + 30) ? "met" : "NOT met" }'
