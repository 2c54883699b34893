# The table of texts and the bitmap fonts.

set(faces "${assets}/fonts/faces.csv")
set(text_fonts eu nd tr ru zh ja ko th)

# The fonts and pictures depend on extracts of the table, which keep their dates unless their content changes.
set(extracts "${CMAKE_CURRENT_BINARY_DIR}/extracts")
set(picture_texts "${extracts}/pictures.csv")
list(TRANSFORM text_fonts REPLACE ".+" "${extracts}/\\0.txt" OUTPUT_VARIABLE character_lists)
add_custom_command(OUTPUT "${BROX_DATA_DIR}/loc/loc.csv" "${picture_texts}" ${character_lists}
    COMMAND brox_bake texts "${assets}/loc/loc.csv" "${faces}" "${extracts}" "${BROX_DATA_DIR}"
    DEPENDS brox_bake "${assets}/loc/loc.csv" "${faces}"
    COMMENT "Baking the texts"
    VERBATIM)
list(APPEND baked "${BROX_DATA_DIR}/loc/loc.csv")

macro(brox_bake_font name)
    brox_bake("the font ${name}" ${ARGN}
        OUTPUTS hd/fonts/${name}.fnt hd/fonts/${name}_0.png sd/fonts/${name}.fnt sd/fonts/${name}_0.png)
endmacro()

file(GLOB font_icons CONFIGURE_DEPENDS "${assets}/art/glyphs/*.svg")
foreach(font IN LISTS text_fonts)
    brox_bake_font(${font}
        JOB font ${font} "${faces}" "${extracts}/${font}.txt" "${assets}/art/glyphs" "${BROX_DATA_DIR}"
        INPUTS "${faces}" "${extracts}/${font}.txt" ${font_icons})
endforeach()
brox_bake_font(numbers_levels JOB digits numbers_levels 110 "${faces}" "${BROX_DATA_DIR}" INPUTS "${faces}")
brox_bake_font(numbers_grid JOB digits numbers_grid 100 "${faces}" "${BROX_DATA_DIR}" INPUTS "${faces}")

file(GLOB licences CONFIGURE_DEPENDS "${assets}/fonts/licenses/*.txt")
foreach(licence IN LISTS licences)
    cmake_path(GET licence FILENAME name)
    brox_bake("the licence ${name}"
        JOB copy "${licence}" "${BROX_DATA_DIR}/licenses/${name}"
        INPUTS "${licence}"
        OUTPUTS licenses/${name})
endforeach()
