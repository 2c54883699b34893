# What every target of the project has in common.

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 sees overlapping copies in ordinary std::string concatenation.
    add_compile_options(-Wno-restrict)
endif()
if(BROX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # Instrumented code makes GCC see uninitialised reads inside <regex>.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
if(BROX_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Sets `out` to the C++ sources below the given folders.
function(brox_sources out)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# Lets `target` and its users include the top-level folder `room` as "room/...", and no other folder. The source root
# is on no include path, so an include against the direction of the layers does not compile.
function(brox_expose_room target room)
    set(root "${PROJECT_BINARY_DIR}/include/${room}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${room}" "${root}/${room}" SYMBOLIC)
    target_include_directories(${target} PUBLIC "${root}")
endfunction()

# Links `target` to system libraries named as pkg-config knows them.
function(brox_link_packages target visibility)
    foreach(package IN LISTS ARGN)
        pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        target_link_libraries(${target} ${visibility} PkgConfig::${package})
    endforeach()
endfunction()
