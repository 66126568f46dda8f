#!/usr/bin/env bash
# Prints the Debian archive address this machine's apt already uses (whatever mirror): the
# first URIs: of /etc/apt/sources.list.d/*.sources, else the first deb line of sources.list.
set -euo pipefail
uri=
shopt -s nullglob
sources=(/etc/apt/sources.list.d/*.sources)
shopt -u nullglob
if [ ${#sources[@]} -gt 0 ]; then
    uri=$(sed -n 's/^URIs:[[:space:]]*//p' "${sources[@]}" | awk '{print $1; exit}')
fi
if [ -z "$uri" ] && [ -f /etc/apt/sources.list ]; then
    # An option block such as [arch=amd64 signed-by=...] may stand before the address.
    uri=$(awk '$1 == "deb" {sub(/^deb[[:space:]]+(\[[^]]*\][[:space:]]+)?/, ""); print $1; exit}' \
        /etc/apt/sources.list)
fi
if [ -z "$uri" ]; then
    echo "debian-archive: no Debian archive in /etc/apt/sources.list.d/*.sources or /etc/apt/sources.list" >&2
    exit 1
fi
echo "$uri"
