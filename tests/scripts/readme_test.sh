# The README as a newcomer reads it: its table gives each program the flags that the program's --help lists,
# no more and no fewer, and the areas that tour takes; and its shell blocks paste, with any description after
# a "#".
source "$(dirname "$0")/common.sh"
readme=$(dirname "$0")/../../README.md

flags() { grep -oE -- '--[a-z][a-z-]*' | sort -u; }

table=$(sed -n '/^## The other programs/,/^## /p' "$readme" | grep '^| `')
[[ -n $table ]] || fail "the README has no table of programs"
while IFS= read -r usage; do
  program=${usage%% *}
  help=$("$bin/$program" --help) || fail "$program --help failed"
  [[ $(flags <<<"$usage") == $(grep -E '^  --' <<<"$help" | flags | grep -vx -- --help) ]] ||
    fail "the README gives $program as '$usage', and its --help lists: $help"
done < <(cut -d '|' -f 2 <<<"$table" | grep -oE '`[^`]+`' | tr -d '`' | grep -E '^[a-z-]+( |$)')

readme_areas=$(grep -oE -- '`--only` takes one of [^|]*' "$readme" | grep -oE '`[a-z]+`' | tr -d '`' | sort)
help_areas=$("$bin/tour" --help | sed -n 's/.*--only AREA.*: //p' | tr ',' '\n' | tr -d ' ' | sort)
[[ -n $help_areas && $readme_areas == "$help_areas" ]] ||
  fail "the README gives tour's areas as $(echo $readme_areas), and its --help as $(echo $help_areas)"

# A command and its description set apart by spaces alone would run the description as arguments.
blocks=$(awk '/^```/{fenced = !fenced; next} !fenced && /^    [^ ]/' "$readme")
[[ -n $blocks ]] || fail "the README has no shell blocks"
! grep -E '^    [^#]*[^ #]  +[A-Za-z]' <<<"$blocks" || fail "a line of a shell block holds a description without a #"
