# The Debian packages that the scripts need, and how they get them. To be sourced.

game_packages=(
    g++ cmake ninja-build pkg-config fonts-quicksand fonts-dejavu-core
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libbox2d-dev
    libsqlite3-dev libcurl4-openssl-dev libpugixml-dev nlohmann-json3-dev
    libgmock-dev libcpp-httplib-dev libbenchmark-dev libvorbis-dev ca-certificates xdg-utils
)

check_packages=(
    clang-format clang-tidy xvfb xauth xdotool x11-apps sqlite3
    dpkg-dev file desktop-file-utils appstream libxml2-utils
)

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --no-install-recommends "${missing[@]}"
}
