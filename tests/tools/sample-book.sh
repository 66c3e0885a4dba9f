#!/bin/bash
# Usage: sample-book.sh GENERATOR SAMPLE_SOURCES SAMPLE_TREE
set -euo pipefail
trap 'echo "failed at line $LINENO" >&2' ERR
generator=$1 sample=$2 tree=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# The phone's chapter titles stand where the title view expects them: Pgs holds the tablet's page number.
mapfile -t pages < <(grep -A2 '>Pgs<' "$tree/Plist/BookModel-iphone.plist" | grep -oP '<real>\K\d+')
titles=$(for page in 9 38 41 50 55 62 69 79 87; do echo -n "${pages[page - 2]}>${pages[page - 1]} "; done)
[[ $titles == "5>6 20>21 22>23 27>28 30>31 35>36 40>41 46>47 51>52 " ]]

mkdir -p src/pages/tale src/shared
cp -r "$sample/kit" src/
echo '{"name": "test", "chapters": [{"name": "tale", "pages": 2,
  "phoneFillers": {"1": ["night", "sky", "Filler"]}}]}' >src/book.json
cat >src/pages/tale/p2.json <<'JSON'
{
  "dialogs": {"1": "Yes|Sí"},
  "images": {"Images/sign_{lang}.png": "lettering: Open|Abrir", "relief.png": {"art": "rock", "canvas": [90, 60]}},
  "sheets": {"spinner/wheel": {"canvas": [40, 40], "frames": {"a": "star 30", "b": "ring 30"}}},
  "children": ["marker", {"label": "Hello"}, {"layout": {"clips": true}, "size": [90, 90]}, {"particles": "rain"},
    {"art": ["sky 900x700", "tree"]}, {"art": "rect 300x200 black flat"}, {"art": "rect 16 black flat", "scale": 20},
    {"skeleton": {"name": "spine_tale_p2_moth",
      "parts": {"body": {"art": "moth", "hit": true}, "word": {}, "zone": {"hit": [30, 10]}},
      "skins": {"plain_{lang}": {"word": "lettering: Moth|Polilla"}},
      "animations": {"repose": "2: bob", "tap": "1: rotate body 0>90 0..0.5; hide word 0.5..1; event land 0.7"}}}],
}
JSON
"$generator" src out 2>warnings
grep -q 'warning: no --font FILE given' warnings
# A flat fill drawn large costs a texture as large; drawn small and scaled, nothing.
grep -q 'warning: "rect 300x200 black flat" is one colour in ' warnings
[[ $(grep -c 'rect 16 black flat' warnings) == 0 ]]
skeleton=out/Spines/tale/p2/spine_tale_p2_moth.json
grep -q '"name":"plain_es"' $skeleton
grep -q '"vertices":\[-15,-5,15,-5,15,5,-15,5\]' $skeleton
grep -q '{"time":0.5,"angle":-90}' $skeleton
grep -q '{"time":0.499,"color":"ffffffff"},{"time":0.5,"color":"ffffff00"}' $skeleton
grep -q '"events":\[{"time":0.7,"name":"land"}\]' $skeleton
[[ -f out/Texts/ipad/tale/dialog_1_tale_ipad_p2_es.png && -f out/Texts/iphone/tale/dialog_1_tale_iphone_p3_es.png ]]
[[ $(cksum <out/Images/sign_en.png) != $(cksum <out/Images/sign_es.png) ]]

# A copied tree is up to date, whatever the files' times.
cp -r out copy
echo untouched >copy/relief.png
touch src/pages/tale/p2.json
"$generator" src copy
grep -q untouched copy/relief.png

# A changed source is redone, and what it no longer makes is removed.
echo '{"text": "New"}' >src/pages/tale/p2.json
"$generator" src copy
[[ ! -e copy/relief.png && -f copy/QOR/escenas/iphone/tale/tale_p3_iphone.csb ]]

# A mistake names its file and its word, and the page keeps its earlier files: the tree does not change.
tree_sums() { (cd copy && find . -type f ! -name .stamps.json -print0 | sort -z | xargs -0 cksum); }
tree_sums >sums
while IFS='#' read -r source word; do
    echo "$source" >src/pages/tale/p2.json
    if "$generator" src copy 2>errors; then false; fi
    grep -q "p2.json.*$word" errors
    diff sums <(tree_sums)
done <<'CASES'
{"children": [{"postion": [1, 2]}]}#unknown key "postion"
{"backdrop": "dragon"}#unknown shape "dragon"
{"skeletons": {"spine_a_p1": {"art": "moth", "animations": {"tap": "1: jig"}}}}#unknown motion "jig"
{"images": {"../escape.png": "moth"}}#no path within
{"text": }#line 1
CASES

"$generator" --help | grep -q '^make-sample-book SOURCES TREE'
