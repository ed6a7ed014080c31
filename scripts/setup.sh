# Shared by the other scripts, which source it: installs what is missing, configures and builds.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

BUILD_PACKAGES=(
    g++ cmake ninja-build pkg-config ccache mold python3
    libsdl1.2-dev libx11-dev zlib1g-dev libbz2-dev libfftw3-dev libbson-dev nlohmann-json3-dev
    liblua5.1-0-dev lua-socket lua-socket-dev lua-bitop-dev libsodium-dev libcpp-httplib-dev
    libgtest-dev libgmock-dev libbenchmark-dev xdg-utils
)
TEST_PACKAGES=(
    clang-format pngcheck python3-bson desktop-file-utils minisign
    xvfb xdotool xclip
)
FUZZ_PACKAGES=(clang libclang-rt-14-dev llvm-14 python3-bson)

# install_packages <package>...
# Fails when some are missing and this user can neither install them as root nor through sudo.
install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Quorva needs the equivalents of these packages: $*" >&2
        return
    fi

    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "These packages need to be installed as root:" >&2
            echo "    apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build <preset> [target]...
build() {
    local preset=$1
    shift
    (
        cd "$ROOT"
        [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
        cmake --build --preset "$preset" ${1:+--target "$@"}
    )
}
