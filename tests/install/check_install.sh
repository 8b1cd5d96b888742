#!/usr/bin/env bash
# Checks the installed tree and the Debian package: files, icon sizes, desktop entry, metainfo, control fields.
# Usage: check_install.sh install BUILD PREFIX | files PREFIX APPID VERSION SIZE... | desktop PREFIX APPID
#        | metainfo PREFIX APPID | deb BUILD APPID VERSION SIZE...
# Exits 77 (reported as skipped) when a validation tool is not installed.
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null 2>&1 || { echo "SKIP: $1 is not installed"; exit 77; }; }

# Width and height of a PNG, from its header.
png_size() {
    local b
    b=($(od -An -tu1 -j16 -N8 "$1"))
    echo "$(( b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3] ))x$(( b[4] << 24 | b[5] << 16 | b[6] << 8 | b[7] ))"
}

# The files every installation holds, relative to its prefix (the README's uninstall steps remove exactly these).
expected_files() {
    local appid=$1; shift
    echo "bin/nimgames"
    echo "share/applications/$appid.desktop"
    echo "share/metainfo/$appid.metainfo.xml"
    local size
    for size in "$@"; do echo "share/icons/hicolor/${size}x${size}/apps/$appid.png"; done
    echo "share/doc/nimgames/README.md"
}

# Fails when the listed files (one a line) differ from the expected ones.
same_files() {
    local listed=$1 appid=$2; shift 2
    local diff
    diff=$(diff <(sort <<<"$listed") <(expected_files "$appid" "$@" | sort)) \
        || fail "installed files differ from the expected ones (< installed, > expected; keep the README's uninstall steps in line):
$diff"
}

mode=$1; shift
case $mode in
install)
    build=$1 prefix=$2
    rm -rf "$prefix"
    cmake --install "$build" --prefix "$prefix" >/dev/null
    ;;
files)
    prefix=$1 appid=$2 version=$3; shift 3
    same_files "$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||')" "$appid" "$@"
    [ -x "$prefix/bin/nimgames" ] || fail "bin/nimgames is not executable"
    for size in "$@"; do
        got=$(png_size "$prefix/share/icons/hicolor/${size}x${size}/apps/$appid.png")
        [ "$got" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $got"
    done
    # The entry names the icon and the program as installed, and the metainfo names the entry.
    desktop="$prefix/share/applications/$appid.desktop"
    grep -qx "Icon=$appid" "$desktop" || fail "desktop entry does not name the icon $appid"
    grep -qx "Exec=nimgames --data-folder" "$desktop" || fail "desktop entry does not start nimgames"
    grep -qx "Categories=Game;BoardGame;LogicGame;" "$desktop" || fail "desktop entry categories"
    grep -q "<launchable type=\"desktop-id\">$appid.desktop</launchable>" "$prefix/share/metainfo/$appid.metainfo.xml" \
        || fail "metainfo does not name the desktop entry"
    grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$appid.metainfo.xml" \
        || fail "metainfo has no release $version"
    # --version and --help answer without a display; an unknown argument is refused.
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/bin/nimgames" --version)
    [ "$out" = "nimgames $version" ] || fail "--version printed '$out'"
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/bin/nimgames" --help | grep -q "^Usage: nimgames" \
        || fail "--help printed no usage"
    rc=0
    QT_QPA_PLATFORM=offscreen "$prefix/bin/nimgames" --no-such-option >/dev/null 2>&1 || rc=$?
    [ "$rc" = 2 ] || fail "an unknown argument gave exit code $rc"
    ;;
desktop)
    need desktop-file-validate
    out=$(desktop-file-validate "$1/share/applications/$2.desktop" 2>&1) || fail "$out"
    [ -z "$out" ] || fail "desktop-file-validate: $out"
    ;;
metainfo)
    need appstreamcli
    appstreamcli validate --no-net --explain "$1/share/metainfo/$2.metainfo.xml" || fail "metainfo does not validate"
    ;;
deb)
    need dpkg-deb
    need dpkg-shlibdeps
    build=$1 appid=$2 version=$3; shift 3
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; fail "cpack"; }
    debs=("$out"/nimgames_"$version"_*.deb)
    [ -f "${debs[0]}" ] || fail "no nimgames_${version}_*.deb in $(ls "$out")"
    deb=${debs[0]}
    [ "$(dpkg-deb -f "$deb" Package)" = nimgames ] || fail "package name"
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
    [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "package section"
    [ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no maintainer"
    depends=$(dpkg-deb -f "$deb" Depends)
    for lib in fonts-liberation libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
        [[ ", $depends," == *", $lib"[\ ,]* ]] || fail "Depends lacks $lib: $depends"
    done
    # Exactly the installed files under /usr: nothing of the build's own (tests, benchmarks, libraries, headers).
    same_files "$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sed 's|^\./usr/||')" "$appid" "$@"
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
