#!/usr/bin/env bash
# Sets up and builds Quorva.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

install_packages "${BUILD_PACKAGES[@]}"
build release
