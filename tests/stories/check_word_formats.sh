#!/usr/bin/env bash
# One golden story as DOCX and ODT, read back by readers that share nothing
# with quillo (docx2txt, odt2txt; xmllint for the XML of every part): each
# line of the expected document is found in order inside one paragraph, a
# line the wrap cut (no trailing blank, the next line at the margin) in the
# same paragraph as the next, and the words are the document's words, none
# lost or added.
#   check_word_formats.sh QUILLO PACKAGE_DIR STORY.ans
set -euo pipefail
quillo=$1 package=$2 story=$3
expected=${story%.ans}.doc
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

words() { tr -d '\r' | tr -s ' \t\n' '\n\n\n' | sed '/^$/d'; }

# The reader's paragraphs (its non-empty lines) against the expected lines.
check_paragraphs() {
  awk -v doc="$expected" '
    function squeeze(s) { gsub(/[ \t]+/, " ", s); sub(/^ /, "", s); sub(/ $/, "", s); return s }
    BEGIN { while ((getline raw < doc) > 0) { sub(/\r$/, "", raw); d[++m] = raw } }
    NF { par[++n] = squeeze($0) }
    END {
      p = 1; at = 1; held = 0
      for (i = 1; i <= m; i++) {
        line = squeeze(d[i])
        if (line == "") continue
        while (p <= n && (k = index(substr(par[p], at), line)) == 0) {
          if (held) { printf "\"%s\" is not in the paragraph of the line before it\n", line; exit 1 }
          p++; at = 1
        }
        if (p > n) { printf "\"%s\" is missing or out of order\n", line; exit 1 }
        at += k - 1 + length(line)
        held = d[i] !~ / $/ && i < m && d[i + 1] ~ /^[^ ]/
      }
    }'
}

check() {
  local format=$1 read=$2 file=$scratch/story.$1
  "$quillo" assemble --package "$package" --answers "$story" --format "$format" -o "$file"
  mkdir "$scratch/$format"
  (cd "$scratch/$format" && unzip -q "$file")
  find "$scratch/$format" -name '*.xml' -o -name '*.rels' | xargs xmllint --noout
  $read "$file" >"$scratch/$format.txt"
  if ! check_paragraphs <"$scratch/$format.txt"; then
    echo "story $(basename "$story" .ans): its $format file read back by $read"
    exit 1
  fi
  if ! diff -u --label document --label "$format" <(words <"$expected") \
    <(words <"$scratch/$format.txt"); then
    echo "story $(basename "$story" .ans): the words of its $format file differ"
    exit 1
  fi
}

read_docx() { docx2txt "$1" -; }
read_odt() { odt2txt --width=-1 --encoding=UTF-8 "$1"; }
check docx read_docx
check odt read_odt
