#!/bin/sh
# Fails when a stand-in names the plug-in: a path under plugins/ in any file under
# platform/ (sources, headers, CMake, READMEs), or a plug-in target linked from a
# stand-in's CMake. The stand-ins ship apart from the plug-in and cannot see its code.
# Also fails when the web-view client library (webview/) names the plug-in's tree, which
# sits above it, and when a stand-in includes more of the library than its contract with
# the back ends (webviewcontract/).
#   check_layering.sh <source directory>
set -u
top=${1:?usage: check_layering.sh <source directory>}
status=0
if grep -rnE '(^|[^A-Za-z0-9_-])plugins(/|[^A-Za-z0-9_-]|$)' "$top/platform"; then
    echo "error: the lines above name the plug-in's tree from a stand-in" >&2
    status=1
fi
if grep -rnE --include=CMakeLists.txt --include='*.cmake' '(^|[^A-Za-z0-9_])lanterra(_core)?([^A-Za-z0-9_.]|$)' "$top/platform"; then
    echo "error: the lines above link a plug-in target from a stand-in" >&2
    status=1
fi
if grep -rnE '(^|[^A-Za-z0-9_-])plugins(/|[^A-Za-z0-9_-]|$)|lanterra_core' "$top/webview"; then
    echo "error: the lines above name the plug-in from the web-view client library" >&2
    status=1
fi
if grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"webview/' "$top/platform"; then
    echo "error: the lines above include the web-view client library's own headers from a stand-in" >&2
    status=1
fi
exit $status
