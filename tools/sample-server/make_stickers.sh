#!/usr/bin/env bash
# Draws the sample sticker set's animated GIFs (100 x 100, looping) with ImageMagick.
set -euo pipefail
out=${1:-$(dirname "$0")/data/pages/api/sticker/yunxi.faces}
face() { # file colour-of-the-cheeks
  convert -size 100x100 xc:none \
    -fill '#FFC83D' -stroke '#E0A100' -strokewidth 3 -draw 'circle 50,52 50,92' \
    -fill '#5A3A12' -stroke none -draw 'ellipse 37,45 5,7 0,360' -draw 'ellipse 63,45 5,7 0,360' \
    -fill "$2" -draw 'ellipse 28,62 7,4 0,360' -draw 'ellipse 72,62 7,4 0,360' \
    -fill none -stroke '#5A3A12' -strokewidth 4 -draw 'arc 35,55 65,78 20,160' \
    "$1"
}
hand() { # file x y rotation
  convert "$1" -fill '#FFD76A' -stroke '#E0A100' -strokewidth 2 \
    -draw "translate $2,$3 rotate $4 roundrectangle -9,-13 9,13 6,6" "$1"
}
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
for i in 0 1; do
  f=$tmp/wave$i.png; face "$f" '#FF9C8A'
  hand "$f" 86 30 $(( (i % 2) * 30 - 15 ))
done
convert -delay 18 -loop 0 -dispose background "$tmp"/wave{0,1}.png "$out/wave.gif"
gaps=(22 16 10)
for i in 0 1 2; do
  f=$tmp/clap$i.png; face "$f" '#FF7F6E'
  gap=${gaps[$i]}
  hand "$f" $(( 50 - gap )) 84 $(( gap - 30 ))
  hand "$f" $(( 50 + gap )) 84 $(( 30 - gap ))
done
convert -delay 20 -loop 0 -dispose background "$tmp"/clap{0,1,2}.png "$out/clap.gif"
