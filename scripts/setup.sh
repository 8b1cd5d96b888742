# Installs the Debian packages the project needs, only when some are missing. Sourced by run.sh, test.sh and bench.sh.
nim_packages=(build-essential cmake qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation
              xvfb libx11-dev libxtst-dev desktop-file-utils appstream)

nim_missing_packages() {
    local p
    for p in "${nim_packages[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || printf '%s\n' "$p"
    done
}

nim_install_packages() {
    local missing
    missing=$(nim_missing_packages "$@")
    [ -z "$missing" ] && return 0
    echo "Installing missing packages: $(echo $missing)"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo="sudo"
        else
            echo "error: these Debian packages are missing and I am not root (and there is no sudo):" >&2
            echo "  $(echo $missing)" >&2
            echo "Install them as root with: apt-get install $(echo $missing)" >&2
            return 1
        fi
    fi
    if ! { $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing; }; then
        echo "error: could not install: $(echo $missing)" >&2
        echo "Install them by hand with: apt-get install $(echo $missing)" >&2
        return 1
    fi
}

# Configures (once) and builds the given build folder with the given extra CMake options.
nim_build() {
    local dir=$1; shift
    cmake -S "$NIM_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null || return 1
    cmake --build "$dir" -j"$(nproc)" || return 1
}
