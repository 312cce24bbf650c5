#!/usr/bin/env bash
# Makes the save reader's seed files in fuzz/corpus/save: saves that zorva writes and one
# that .NET writes with extra members of every kind (tools/dotnet/GameDataPeer.cs).
# Usage: fuzz/corpus/make-save-seeds.sh [PATH-TO-ZORVA]   (default build/zorva)
set -euo pipefail
cd "$(dirname "$0")/../.."
zorva=$(realpath "${1:-build/zorva}")
out=$PWD/fuzz/corpus/save
mkdir -p "$out"

echo '{}' | "$zorva" save make "$out/fresh.dat"
"$zorva" save make "$out/progress.dat" <<'JSON'
{"MuteAudio": true, "L1E": 21, "L1N": 4, "BL1E": 11, "BL2H": 1,
 "Level1E01": 3, "Level1E02": 2, "Level1E20": 1, "BLevel1E10": 3, "Level3H20": 2}
JSON

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mcs -nologo -out:"$work/Assembly-CSharp.exe" tools/dotnet/GameDataPeer.cs
mono "$work/Assembly-CSharp.exe" write-extra "$out/dotnet-extra-members.dat" 7654321 >/dev/null
