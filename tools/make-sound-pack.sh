#!/usr/bin/env bash
# Generates the placeholder sound pack where it is missing: a spoken MP3 for every file id and a short
# synthesised loop for every embedded loop id. Usage:
#   build/tools/list-sound-ids | tools/make-sound-pack.sh ASSETS_DIR [ID_LIST]
# The id list has one "file <id>" or "loop <id>" line each (read from ID_LIST, else from standard input).
# File ids become ASSETS_DIR/sound/<id>.mp3 (espeak-ng saying the id's words, encoded with lame); loop ids
# become ASSETS_DIR/sound/embedded/<id>Class.mp3 (a sox chord whose pitch comes from the id's hash). Files that
# exist and are not empty are left alone, so a second run does nothing. JOBS sets the parallel jobs (nproc).
set -euo pipefail

fail() {
    echo "make-sound-pack: $*" >&2
    exit 1
}

[ $# -ge 1 ] && [ $# -le 2 ] || fail "usage: list-sound-ids | make-sound-pack.sh ASSETS_DIR [ID_LIST]"
assets_dir=$1
id_list=${2:--}

for tool in espeak-ng lame sox xargs; do
    command -v "$tool" >/dev/null 2>&1 || fail "'$tool' is missing (Debian packages: espeak-ng lame sox findutils)"
done

sound_dir="$assets_dir/sound"
loop_dir="$sound_dir/embedded"
mkdir -p "$sound_dir" "$loop_dir" || fail "cannot create $loop_dir"

# Speech: the lowerCamel id split into lower-case words, its trailing "Sound" dropped. MP3 at 22050 Hz mono,
# 32 kbit/s; the runtime's decoder resamples to 44100 Hz.
speak_one() {
    local id=$1 dir=$2
    local words part
    words=$(printf '%s' "${id%Sound}" | sed -E 's/([a-z0-9])([A-Z])/\1 \2/g' | tr '[:upper:]' '[:lower:]')
    part="$dir/.$id.part"
    trap 'rm -f "$part.wav" "$part.mp3"' RETURN
    espeak-ng -s 200 -w "$part.wav" -- "$words" &&
        lame --quiet -m m -b 32 --resample 22.05 "$part.wav" "$part.mp3" &&
        mv -f "$part.mp3" "$dir/$id.mp3" || {
        echo "make-sound-pack: could not make $dir/$id.mp3" >&2
        return 1
    }
}

# Loop: a 1.5 s major chord with a 4 Hz pulse. The root (110 to 440 Hz, even Hz so every partial ends its
# cycles on the loop point) comes from the id's CRC, so two loops differ.
loop_one() {
    local id=$1 dir=$2
    local hash root third fifth part
    hash=$(printf '%s' "$id" | cksum | cut -d' ' -f1)
    root=$((110 + (hash % 166) * 2))
    third=$((root * 5 / 4 / 2 * 2))
    fifth=$((root * 3 / 2 / 2 * 2))
    part="$dir/.${id}Class.part"
    trap 'rm -f "$part.wav" "$part.mp3"' RETURN
    sox -q -n -r 22050 -c 1 -b 16 "$part.wav" synth 1.5 sine "$root" sine "$third" sine "$fifth" \
        remix - tremolo 4 70 gain -n -6 &&
        lame --quiet -m m -b 32 "$part.wav" "$part.mp3" &&
        mv -f "$part.mp3" "$dir/${id}Class.mp3" || {
        echo "make-sound-pack: could not make $dir/${id}Class.mp3" >&2
        return 1
    }
}
export -f speak_one loop_one

# Read and check the list before making anything, so a bad list changes nothing.
if [ "$id_list" != - ]; then
    [ -r "$id_list" ] || fail "cannot read the id list $id_list"
    exec <"$id_list"
fi
files=()
loops=()
line_number=0
while IFS= read -r line || [ -n "$line" ]; do
    line_number=$((line_number + 1))
    [ -n "$line" ] || continue
    if [[ ! $line =~ ^(file|loop)\ ([a-z][A-Za-z0-9]*Sound)$ ]]; then
        fail "line $line_number of the id list is not 'file <id>' or 'loop <id>': $line"
    fi
    if [ "${BASH_REMATCH[1]}" = file ]; then
        [ -s "$sound_dir/${BASH_REMATCH[2]}.mp3" ] || files+=("${BASH_REMATCH[2]}")
    else
        [ -s "$loop_dir/${BASH_REMATCH[2]}Class.mp3" ] || loops+=("${BASH_REMATCH[2]}")
    fi
done
[ "$line_number" -gt 0 ] || fail "the id list is empty"

if [ ${#files[@]} -eq 0 ] && [ ${#loops[@]} -eq 0 ]; then
    echo "make-sound-pack: $sound_dir is complete"
    exit 0
fi

jobs=${JOBS:-$(nproc 2>/dev/null || echo 4)}
echo "make-sound-pack: making ${#files[@]} spoken and ${#loops[@]} loop sounds in $sound_dir ($jobs jobs)"
status=0
if [ ${#files[@]} -gt 0 ]; then
    printf '%s\0' "${files[@]}" | sort -zu | xargs -0 -r -P "$jobs" -I{} bash -c 'speak_one "$1" "$2"' _ {} "$sound_dir" ||
        status=1
fi
if [ ${#loops[@]} -gt 0 ]; then
    printf '%s\0' "${loops[@]}" | sort -zu | xargs -0 -r -P "$jobs" -I{} bash -c 'loop_one "$1" "$2"' _ {} "$loop_dir" ||
        status=1
fi
[ $status -eq 0 ] || fail "some sounds could not be made (see above); run again to retry them"
echo "make-sound-pack: done"
