#!/usr/bin/env bash
# Round trips of save files between zorva and .NET's own BinaryFormatter (Mono).
# Usage: dotnet_peer.sh PATH-TO-ZORVA BUILD-DIR
set -euo pipefail

zorva=$(realpath "${1:?usage: dotnet_peer.sh PATH-TO-ZORVA BUILD-DIR}")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

for tool in mcs mono; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL dotnet_peer: '$tool' is missing; install mono-mcs and mono-runtime (tools/install-deps.sh)"
    exit 1
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

failed=0
fail() {
  echo "FAIL dotnet_peer: $*"
  failed=1
}

# The files name the assembly GameData lives in: the peer must be Assembly-CSharp.
mcs -nologo -out:Assembly-CSharp.exe "$source_dir/tools/dotnet/GameDataPeer.cs"
peer() { mono Assembly-CSharp.exe "$@"; }

# (a) zorva writes distinct values, .NET reads them.
echo '{}' | "$zorva" save make zero.dat
"$zorva" save show zero.dat |
  awk 'NR == 2 { sub(/false/, "true") }
       /: -?[0-9]+,?$/ {
         n++; v = (n * 2654435761 + 12345) % 4294967296 - 2147483648
         if (n == 1) v = -2147483648
         if (n == 2) v = 2147483647
         sub(/: -?[0-9]+/, ": " sprintf("%.0f", v))
       }
       { print }' >values.json
"$zorva" save make ours.dat <values.json
"$zorva" save show ours.dat >ours.json
cmp -s values.json ours.json || fail "zorva save show does not give back the JSON given to zorva save make"
if peer read ours.dat >ours-in-dotnet.json; then
  diff ours.json ours-in-dotnet.json >/dev/null || fail ".NET reads other values from zorva's file (diff ours.json ours-in-dotnet.json)"
else
  fail ".NET cannot read zorva's file"
fi

# (b) .NET writes distinct values, zorva reads them; the bytes are zorva's own.
peer write theirs.dat 1234567 >theirs.json
if "$zorva" save show theirs.dat >theirs-in-zorva.json; then
  diff theirs.json theirs-in-zorva.json >/dev/null || fail "zorva reads other values from .NET's file"
else
  fail "zorva cannot read .NET's file"
fi
"$zorva" save make remade.dat <theirs.json
cmp -s theirs.dat remade.dat || fail "zorva writes other bytes than .NET for the same values"

# (c) a later GameData with extra members of every kind: zorva skips them.
peer write-extra extra.dat 7654321 >extra.json
if "$zorva" save show extra.dat >extra-in-zorva.json; then
  diff extra.json extra-in-zorva.json >/dev/null || fail "zorva reads other values from .NET's file with extra members"
else
  fail "zorva cannot read .NET's file with extra members"
fi

if [ "$failed" -ne 0 ]; then
  exit 1
fi
echo "PASS dotnet_peer: zorva and .NET read each other's save files (plain and with extra members)"
