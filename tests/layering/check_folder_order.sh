#!/bin/sh
# Fails when the plug-in's folders break their order: ARCHITECTURE.md lists the folders
# of plugins/lanterra lowest first in its one "plugin-folder-order" block (the first word
# of each line; "." is the top of the plug-in, dllmain.cpp and pluginobjects.cpp). A
# file may include only files of its own folder or of folders listed before it; a
# subfolder is a folder of its own. Also fails when a folder that holds files is not
# listed, when a listed folder does not exist, and when a folder holds more than 60
# files.
#   check_folder_order.sh <source directory>
set -u
top=${1:?usage: check_folder_order.sh <source directory>}
plugin=$top/plugins/lanterra
limit=60

work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

awk '/^[[:space:]]*```plugin-folder-order[[:space:]]*$/ { inside = 1; next }
     inside && /^[[:space:]]*```/ { exit }
     inside && NF { print $1 }' "$top/ARCHITECTURE.md" >"$work/order"
if [ ! -s "$work/order" ]; then
    echo "error: ARCHITECTURE.md has no \`\`\`plugin-folder-order block" >&2
    exit 1
fi
(cd "$plugin" && find . -type f | sed 's|^\./||') >"$work/files"
(cd "$plugin" && grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' . |
    sed 's|^\./||') >"$work/includes"

awk -v limit="$limit" '
function folder(path,    slash) {
    slash = match(path, /\/[^\/]*$/)
    return slash ? substr(path, 1, slash - 1) : "."
}
FILENAME == ARGV[1] {
    if ($1 in rank) { printf "error: ARCHITECTURE.md lists %s twice\n", $1; failed = 1 }
    rank[$1] = ++listed; name[listed] = $1
    next
}
FILENAME == ARGV[2] { present[$0] = 1; count[folder($0)]++; next }
{
    # file:line:#include "path"
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2)
    line = rest; sub(/:.*/, "", line)
    path = rest; sub(/^[^"]*"/, "", path); sub(/".*/, "", path)
    if (!(path in present)) next  # a stand-in header or a system header
    from = folder(file); to = folder(path)
    if (from == to || !(from in rank) || !(to in rank)) next
    if (rank[to] > rank[from]) {
        printf "error: %s:%s: %s includes %s, which is not at or below it\n", file, line, from, to
        failed = 1
    }
}
END {
    for (dir in count) {
        if (!(dir in rank)) { printf "error: folder %s is not in ARCHITECTURE.md'"'"'s folder order\n", dir; failed = 1 }
        if (count[dir] > limit) {
            printf "error: folder %s holds %d files, more than %d: split it by what its parts are\n", dir, count[dir], limit
            failed = 1
        }
    }
    for (i = 1; i <= listed; i++) {
        if (!(name[i] in count)) { printf "error: ARCHITECTURE.md lists %s, which holds no file\n", name[i]; failed = 1 }
    }
    exit failed
}' "$work/order" "$work/files" "$work/includes" >&2
