#!/usr/bin/env bash
# Builds the Debian package, checks it, and starts what it holds. Argument: the build folder.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cpack --config "$1/CPackConfig.cmake" -B . >/dev/null
depends=$(dpkg-deb --field ./*.deb Depends)
for needed in libbox2d libsdl2-mixer fonts-quicksand; do
    [[ $depends == *$needed* ]] || { echo "no dependency on $needed" >&2; exit 1; }
done

dpkg-deb --extract ./*.deb root
[[ $(ls root/usr/bin) == stapelwerk ]]
desktop-file-validate root/usr/share/applications/*.desktop
appstreamcli validate --no-net root/usr/share/metainfo/*.xml
xmllint --noout root/usr/share/icons/hicolor/scalable/apps/stapelwerk.svg

# It must still be running when it is told to stop, and then stop without a complaint.
XDG_DATA_HOME=$work SDL_VIDEODRIVER=dummy root/usr/bin/stapelwerk &
until [[ -e stapelwerk/progress.sqlite ]]; do
    kill -0 $!
    sleep 0.1
done
sleep 1
kill -TERM $!
wait $!
