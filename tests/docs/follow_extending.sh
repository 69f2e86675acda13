#!/usr/bin/env bash
# Follows docs/extending.md on a copy of the content, as a newcomer would, and checks the result as the build checks
# the shipped content: the game's data, the packed art and views, and the balance of the economy.
# Usage: follow_extending.sh PROJECT_ROOT BUILD_FOLDER
set -euo pipefail
root=$(realpath "$1")
build=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
bin=$build/bin

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -rL "$root/content" "$work/content"
"$here/extract_snippets.sh" "$work" "$root/docs/extending.md"

# What the page asks to change by hand: the hero's names, no tags, and a colour of her own.
cd "$work"
sed -i 's/"AssetId": "Dorvik", "Name": "Dorvik"/"AssetId": "Maren", "Name": "Maren"/; s/, "Tags": \["Warden"\]//' \
  content/data/heroes/maren.json
sed -i 's/"BaseColor": "Red"/"BaseColor": "Blue"/' content/data/heroes/maren.json
sed -i 's/"Color": "Red"/"Color": "Blue"/' content/builtin/UI/Icons/token_maren.render.json
sed -i 's/"Backing": "Red"/"Backing": "Blue"/' content/bundles/maren2d/AbilityIcons.json

check() {
  "$bin/vantorra-game-data" content/data --output out/server/records &&
    "$bin/vantorra-pack" content "$build/tools/packer/generated" out "$build/../baked" >/dev/null &&
    "$bin/vantorra-check-content" out
}

# The figure still has Dorvik's red, which the check must name.
if check 2>faults.txt; then
  echo "A blue hero with a red figure passed the content check." >&2
  exit 1
fi
if ! grep -q "maren3d:Figure has the Element 1, where Maren's BaseColor Blue is 2" faults.txt; then
  echo "The content check did not name the figure's Element:" >&2
  cat faults.txt >&2
  exit 1
fi

sed -i 's/"Element": 1/"Element": 2/' content/bundles/maren3d/Figure.json
check
VANTORRA_GAME_DATA=$work/content/data "$bin/game_data_tests" --gtest_brief=1 \
  --gtest_filter='ShippedData.*:ShippedEconomy.*:Balance.*'
