#!/bin/sh
# Fails when the ThreadSanitizer run would miss a test file: a file listed in
# tests/threadtests.txt that does not exist, or a test file that starts a thread or raises
# from a worker itself and is not listed.
#   check_thread_tests.sh <source directory>
set -u
top=${1:?usage: check_thread_tests.sh <source directory>}
list="$top/tests/threadtests.txt"
status=0
for listed in $(grep -v '^#' "$list" | grep -v '^[[:space:]]*$'); do
    if [ ! -f "$top/tests/$listed" ]; then
        echo "error: $listed is listed in tests/threadtests.txt but does not exist" >&2
        status=1
    fi
done
for file in $(cd "$top/tests" && grep -rlE 'std::(j?thread|async)\b|raiseOnWorkerThread' --include='*_test.cpp' .); do
    file=${file#./}
    if ! grep -qxF "$file" "$list"; then
        echo "error: $file starts a thread or raises from one but is not listed in tests/threadtests.txt" >&2
        status=1
    fi
done
exit $status
