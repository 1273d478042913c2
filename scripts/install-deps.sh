#!/usr/bin/env bash
# Installs the Debian packages the build needs; quiet and quick when all are present.
#   bash scripts/install-deps.sh         # the library, its tests, benchmarks and fuzz target
#   bash scripts/install-deps.sh build   # the library and the example alone
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config libyaml-dev libre2-dev libicu-dev)
if [ "${1:-}" != build ]; then
  packages+=(ccache libgtest-dev libgmock-dev libbenchmark-dev rapidjson-dev raptor2-utils python3-rdflib
             python3-jsonschema python3-yaml
             clang libclang-rt-dev)  # clang and its libFuzzer runtime: the fuzz target
  # node and npm run the SHACL and Scala checks (tests/external/package.json); a machine may have
  # them from elsewhere than Debian, with npm inside its nodejs package.
  command -v npm >/dev/null || packages+=(nodejs npm)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
