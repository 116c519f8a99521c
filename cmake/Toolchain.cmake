# Compiler, linker and cache settings shared by every target.

find_program(KESTO_CCACHE ccache)
if(KESTO_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${KESTO_CCACHE})
endif()

find_program(KESTO_MOLD mold)
if(KESTO_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Winvalid-pch)
add_compile_definitions(
    QT_NO_KEYWORDS
    QT_NO_CAST_FROM_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_USE_QSTRINGBUILDER
    QT_DISABLE_DEPRECATED_UP_TO=0x060400)

if(KESTO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Qt's targets define one QT_<MODULE>_LIB macro for each module a target links. Those macros differ from
# library to library and would keep the shared precompiled header from being used, and nothing in Kesto
# tests them, so they are dropped.
function(kesto_drop_qt_module_macros)
    foreach(target IN LISTS ARGN)
        if(TARGET ${target})
            get_target_property(definitions ${target} INTERFACE_COMPILE_DEFINITIONS)
            if(definitions)
                list(FILTER definitions EXCLUDE REGEX "^QT_[A-Z0-9]+_LIB$|QT_TESTCASE_")
                set_property(TARGET ${target} PROPERTY INTERFACE_COMPILE_DEFINITIONS "${definitions}")
            endif()
        endif()
    endforeach()
endfunction()
