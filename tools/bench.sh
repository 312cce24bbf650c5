#!/usr/bin/env bash
# Runs the benchmarks of an existing build and the .NET formatter on the same record,
# and compares them. Usage: tools/bench.sh [BUILD-DIR]   (default: build)
# ZORVA_DOTNET_ITERATIONS sets how many records .NET serializes and deserializes.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
bench="$build/zorva_bench"
iterations=${ZORVA_DOTNET_ITERATIONS:-5000}
if [ ! -x "$bench" ]; then
  echo "bench: $bench is missing; build first (cmake --preset default && cmake --build --preset default)" >&2
  exit 1
fi
for tool in mcs mono; do
  command -v "$tool" >/dev/null || { echo "bench: '$tool' is missing (tools/install-deps.sh)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== zorva ($bench)"
"$bench" --benchmark_out="$work/ours.json" --benchmark_out_format=json

echo "== .NET BinaryFormatter (mono, $iterations records)"
mcs -nologo -out:"$work/Assembly-CSharp.exe" tools/dotnet/GameDataPeer.cs
mono "$work/Assembly-CSharp.exe" bench "$iterations" | tee "$work/dotnet.txt"

# Median time of one of our benchmarks, in ns, from the JSON report (one field a line).
ours() {
  awk -v name="$1/repeats:5_median" '
    /"name":/ { split($0, q, "\""); current = q[4] }
    current == name && /"real_time":/ { gsub(/[ ,]/, "", $2); time = $2 }
    current == name && /"time_unit":/ {
      split($0, q, "\""); unit = q[4]
      scale = unit == "us" ? 1e3 : unit == "ms" ? 1e6 : unit == "s" ? 1e9 : 1
      printf "%.1f\n", time * scale; found = 1; exit
    }
    END { if (!found) exit 1 }' "$work/ours.json" || { echo "bench: no result for $1" >&2; exit 1; }
}
dotnet() { awk -v key="$1" '$1 == key { print $2 }' "$work/dotnet.txt"; }

encode=$(ours BM_EncodeGameData)
decode=$(ours BM_DecodeGameData)
extras=$(ours BM_DecodeOtherWriters/extras)
unchanged=$(ours BM_SaveFileWriteUnchanged)
endpanel=$(ours BM_EndPanelFrame)
serialize=$(dotnet serialize_ns)
deserialize=$(dotnet deserialize_ns)

echo "== comparison (medians)"
awk -v e="$encode" -v d="$decode" -v x="$extras" -v u="$unchanged" -v p="$endpanel" \
    -v s="$serialize" -v ds="$deserialize" '
  function verdict(ok) { if (!ok) missed = 1; return ok ? "goal met" : "GOAL MISSED" }
  BEGIN {
    net = s + ds
    printf "serialize:    .NET %10.0f ns   zorva %8.1f ns   ratio %7.1fx\n", s, e, s / e
    printf "deserialize:  .NET %10.0f ns   zorva %8.1f ns   ratio %7.1fx\n", ds, d, ds / d
    printf "encode + decode, our file:            ratio %7.1fx   (goal >= 300x: %s)\n", net / (e + d), verdict(net / (e + d) >= 300)
    printf "encode + decode, file with extras:    ratio %7.1fx   (goal >= 300x: %s)\n", net / (e + x), verdict(net / (e + x) >= 300)
    printf "unchanged save (encode + stat + compare): %.2f us\n", u / 1000
    printf "end panel frame (its saves included): %.2f us   (goal <= 5 us: %s)\n", p / 1000, verdict(p <= 5000)
    exit missed
  }'
