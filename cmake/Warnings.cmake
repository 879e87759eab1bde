# Warnings for our own targets; third-party code never goes through this.
function(tallowmere_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wno-sign-conversion -Wnon-virtual-dtor)
    if(TALLOWMERE_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
