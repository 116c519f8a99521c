#!/bin/sh
# Shoots the gallery in every language, in the smallest and a large window, at scale 1 and 2, light and dark.
# Usage: tools/ui-gallery/shoot-all.sh BUILD-DIR OUT-DIR
set -eu
build=$1
out=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
for lang in zh-Hans zh-Hant en; do
    for size in 400x640 1400x900; do
        for scale in 1 2; do
            for theme in light dark; do
                dir="$out/$lang-$size-x$scale-$theme"
                flag=""
                [ "$theme" = dark ] && flag=--dark
                KESTO_HOME="$home" QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale \
                    "$build/bin/kesto-ui-gallery" "$dir" --lang "$lang" --size "$size" $flag
            done
        done
    done
done
