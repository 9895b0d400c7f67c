#!/usr/bin/env bash
# Installs the built program into temporary roots, once with `cmake --install` and once
# from the .deb package that CPack makes, and checks that the program, its help, its
# samples, the libraries it loads, its desktop files, its manual page and its copyright and
# changelog land where a desktop and Debian's tools look for them, that a desktop opens the
# four kinds of data file with it, that the installed program starts and finds its
# libraries, and that lintian finds no error in the package.
# Usage: checkinstall.sh BUILD_DIR SOURCE_DIR [install|package]
set -euo pipefail

BUILD="$1"
SOURCE="$2"
WHAT="${3:-install}"
ID=example.kestrova.Kestrova
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The files under the prefix `$1`, their contents and what the desktop makes of them.
check_tree() {
    local prefix="$1"
    local file
    for file in bin/kestrova share/applications/$ID.desktop \
        share/icons/hicolor/scalable/apps/$ID.svg share/mime/packages/$ID.xml \
        share/metainfo/$ID.metainfo.xml share/man/man1/kestrova.1.gz \
        share/doc/kestrova/copyright share/doc/kestrova/changelog.Debian.gz; do
        [ -f "$prefix/$file" ] || fail "$file is not installed"
    done
    [ -x "$prefix/bin/kestrova" ] || fail "bin/kestrova cannot be run"
    for file in ksvuse.html Sample.BGT NetSampl.NWS Sample.UMD Sample.ULD; do
        cmp -s "$SOURCE/resources/$file" "$prefix/share/kestrova/$file" ||
            fail "share/kestrova/$file differs from the one in the source tree"
    done

    if command -v man > /dev/null; then
        local warnings
        warnings="$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/kestrova.1.gz" 2>&1 \
            > /dev/null)"
        [ -z "$warnings" ] || fail "the manual page has faults: $warnings"
    fi
    if command -v desktop-file-validate > /dev/null; then
        desktop-file-validate "$prefix/share/applications/$ID.desktop" ||
            fail "the .desktop file is not valid"
    fi
    if command -v appstreamcli > /dev/null; then
        appstreamcli validate --no-net "$prefix/share/metainfo/$ID.metainfo.xml" ||
            fail "the metainfo file is not valid"
    else
        echo "note: appstreamcli is not installed; the metainfo file was not validated"
    fi

    # The kinds as a desktop sees them: the MIME database built from the package's XML,
    # the application database from its .desktop file, each sample's type, any letter case.
    if command -v update-mime-database > /dev/null && command -v update-desktop-database \
        > /dev/null && command -v gio > /dev/null; then
        local share="$WORK/share"
        rm -rf "$share"
        mkdir -p "$share/applications"
        cp -r "$prefix/share/mime" "$share/mime"
        cp "$prefix/share/applications/$ID.desktop" "$share/applications/"
        update-mime-database "$share/mime" > /dev/null 2>&1
        update-desktop-database "$share/applications" > /dev/null 2>&1
        mkdir -p "$WORK/files"
        local sample kind copy found
        for sample in Sample.BGT:budget NetSampl.NWS:networth Sample.UMD:mortgage \
            Sample.ULD:loan; do
            kind="${sample#*:}"
            sample="${sample%%:*}"
            copy="$WORK/files/$(echo "$sample" | tr '[:upper:]' '[:lower:]')"
            cp "$prefix/share/kestrova/$sample" "$copy"
            for file in "$prefix/share/kestrova/$sample" "$copy"; do
                found="$(XDG_DATA_DIRS="$share:/usr/share" XDG_DATA_HOME="$WORK/data" \
                    gio info -a standard::content-type "$file")"
                grep -q "content-type: application/x-kestrova-$kind\$" <<< "$found" ||
                    fail "$file is not seen as application/x-kestrova-$kind"
            done
            found="$(PATH="$prefix/bin:$PATH" XDG_DATA_DIRS="$share:/usr/share" \
                XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/config" \
                gio mime "application/x-kestrova-$kind")"
            grep -q "^Default application .*: $ID.desktop\$" <<< "$found" ||
                fail "application/x-kestrova-$kind is not opened with $ID.desktop"
        done
    else
        echo "note: shared-mime-info, desktop-file-utils or gio is missing; the file types were not checked"
    fi

    grep -qx "kestrova [0-9.]*" <<< "$("$prefix/bin/kestrova" --version)" ||
        fail "the installed program does not run"
    # The libraries it loads to draw lie in its own folder under lib, and it finds them
    # there: the printouts one for a PDF, the windows one for a chart (and the windows).
    local library
    for library in libkestrova-printouts.so libkestrova-windows.so; do
        [ -n "$(find "$prefix"/lib* -path "*/kestrova/$library")" ] || fail "$library is not installed"
    done
    "$prefix/bin/kestrova" savings --pdf "$WORK/growth.pdf" && [ "$(head -c 5 "$WORK/growth.pdf")" = "%PDF-" ] ||
        fail "the installed program does not write a PDF"
    env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/kestrova" savings --chart "$WORK/growth.png" &&
        [ -s "$WORK/growth.png" ] || fail "the installed program does not draw a chart"
    if [ -n "${DISPLAY:-}" ]; then
        HOME="$WORK/home" XDG_DATA_HOME="$WORK/home/data" XDG_CONFIG_HOME="$WORK/home/config" \
            timeout 60 "$prefix/bin/kestrova" --home "$WORK/home/kestrova" --quit-after-show ||
            fail "the installed program does not start"
        # Without --home an installed program keeps its folder in the per-user data folder,
        # even where its bin folder could be written, and fills it with the samples it
        # finds in share/kestrova beside bin (the system's data folders are left out).
        local user="$WORK/user"
        rm -rf "$user"
        mkdir -p "$user/nodata"
        local before
        before="$(ls -A "$prefix/bin")"
        HOME="$user" XDG_DATA_HOME="$user/data" XDG_CONFIG_HOME="$user/config" \
            XDG_DATA_DIRS="$user/nodata" timeout 60 "$prefix/bin/kestrova" --quit-after-show ||
            fail "the installed program does not start without --home"
        [ "$(ls -A "$prefix/bin")" = "$before" ] || fail "the program wrote into bin"
        for file in Sample.BGT NetSampl.NWS Sample.UMD Sample.ULD; do
            cmp -s "$prefix/share/kestrova/$file" "$user/data/Kestrova/kestrova/$file" ||
                fail "$file was not copied into the per-user folder"
        done
    fi
}

case "$WHAT" in
    install)
        cmake --install "$BUILD" --prefix "$WORK/root/usr" > /dev/null
        check_tree "$WORK/root/usr"
        ;;
    package)
        command -v dpkg-deb > /dev/null || {
            echo "note: dpkg-deb is not installed; no package was made"
            exit 0
        }
        (cd "$WORK" && cpack --config "$BUILD/CPackConfig.cmake" -G DEB -B "$WORK/deb" > /dev/null)
        deb="$(ls "$WORK"/deb/kestrova_*.deb)"
        depends="$(dpkg-deb -f "$deb" Depends)"
        for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
            fonts-liberation2; do
            grep -Eq "(^|, )$package( |,|\$)" <<< "$depends" ||
                fail "the package does not depend on $package: $depends"
        done
        [ "$(dpkg-deb -f "$deb" Package)" = kestrova ] || fail "the package is not called kestrova"
        owners="$(dpkg-deb -c "$deb" | awk '{print $2}' | sort -u)"
        [ "$owners" = root/root ] || fail "the package holds files not owned by root: $owners"
        dpkg-deb -x "$deb" "$WORK/root"
        check_tree "$WORK/root/usr"
        if command -v lintian > /dev/null; then
            lintian --fail-on error "$deb" || fail "lintian finds errors in the package"
        else
            echo "note: lintian is not installed; the package was not checked with it"
        fi
        ;;
    *)
        fail "unknown check '$WHAT'"
        ;;
esac
echo "ok: $WHAT"
