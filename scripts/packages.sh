# The Debian 12 packages that ./play, ./test and scripts/tidy need, and a function that installs the missing ones.

game_packages=(
    g++ cmake ninja-build pkgconf
    libsdl2-dev libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri xdg-utils
    libspng-dev libturbojpeg0-dev libpango1.0-dev libfontconfig-dev librsvg2-dev
    libopenal-dev libavformat-dev libavcodec-dev libavutil-dev libswresample-dev
    libfluidsynth-dev libebur128-dev timgm6mb-soundfont
    nlohmann-json3-dev libpugixml-dev libcli11-dev libfmt-dev
    fonts-lobstertwo fonts-dosis fonts-noto-core fonts-noto-color-emoji
)

test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev openjdk-17-jdk-headless
    xvfb xdotool
)

tidy_packages=(clang-tidy-22)

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian, so nothing is installed. The build needs your system's: ${missing[*]}" >&2
        return 0
    fi
    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
