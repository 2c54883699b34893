# The sounds, the packed data files and the version.

set(instruments "${assets}/sounds/instruments.txt")
file(GLOB recipes CONFIGURE_DEPENDS "${assets}/sounds/*.sound")
foreach(recipe IN LISTS recipes)
    cmake_path(GET recipe STEM name)
    brox_bake("the sound ${name}"
        JOB sound "${instruments}" "${recipe}" "${BROX_DATA_DIR}/sounds/${name}.ogg"
        INPUTS "${instruments}" "${recipe}"
        OUTPUTS sounds/${name}.ogg)
endforeach()

file(GLOB packed_files CONFIGURE_DEPENDS RELATIVE "${assets}" "${assets}/levels/*.packs" "${assets}/levels/*.mapping")
foreach(name IN LISTS packed_files ITEMS ach_gp.json)
    brox_bake("${name}"
        JOB knz "${assets}/${name}" "${BROX_DATA_DIR}/${name}.knz"
        INPUTS "${assets}/${name}"
        OUTPUTS ${name}.knz)
endforeach()

brox_bake("the version"
    JOB write "${PROJECT_VERSION}" "${BROX_DATA_DIR}/version"
    OUTPUTS version)
