# Warnings are errors in the project's own code.
function(lanterra_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Werror
        -Wshadow -Wcast-qual -Wformat=2 -Wundef -Wnull-dereference
        -Wimplicit-fallthrough -Wmissing-declarations -Wold-style-cast)
endfunction()
