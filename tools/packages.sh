# Sourced by ./run, ./test and .ci/run: the Debian packages that each needs, and how to get the missing ones.

RUN_PACKAGES=(g++ cmake ninja-build python3 libgl-dev
    qt6-base-dev qt6-qpa-plugins qt6-multimedia-dev qt6-sensors-dev qt6-svg-dev fonts-dejavu-core)

TEST_PACKAGES=("${RUN_PACKAGES[@]}" libgtest-dev libgmock-dev libbenchmark-dev sox midicsv
    xvfb openbox xdotool wmctrl x11-apps x11-xkb-utils pulseaudio pulseaudio-utils)

CI_PACKAGES=("${TEST_PACKAGES[@]}" git clang libclang-rt-dev clang-format clang-tidy)

need_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. If the build fails, install your system's counterparts of: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
