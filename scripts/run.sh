#!/usr/bin/env bash
# Builds the optimised program and starts it, opening a data file (by default the CO2 example).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DMARV_BUILD_TESTS=OFF -DMARV_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build -j"$(nproc)"
exec ./build/src/app/marvolenti "${1:-examples/co2.dat}"
