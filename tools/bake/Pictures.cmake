# The pictures: everything that is baked from assets/art.

set(art "${assets}/art")

brox_bake("the application icon"
    JOB icon "${art}/icon.svg" "${BROX_DATA_DIR}/icon.png"
    INPUTS "${art}/icon.svg"
    OUTPUTS icon.png)

# Each job lists the files that its drawings refer to. A reference into another file needs that file added here.
file(GLOB drawings CONFIGURE_DEPENDS "${art}/drawings/*.svg")
set(backdrop "${art}/pictures.txt" "${art}/drawings/backdrop.svg" "${art}/drawings/icons.svg")

brox_bake("the background"
    JOB picture "${art}" background bg "${BROX_DATA_DIR}"
    INPUTS ${backdrop}
    OUTPUTS hd/bg.png sd/bg.png)

brox_bake("the blank picture"
    JOB picture "${art}" blank blank "${BROX_DATA_DIR}"
    INPUTS ${backdrop}
    OUTPUTS hd/blank.png sd/blank.png)

set(lettering "${picture_texts}" "${faces}")
set(titles "")
foreach(code IN ITEMS en fr it de es pt ru ja zh ko nl tr no da pl th)
    list(APPEND titles hd/title_${code}.png sd/title_${code}.png)
endforeach()
brox_bake("the titles"
    JOB titles "${art}" ${lettering} "${BROX_DATA_DIR}"
    INPUTS ${backdrop} "${art}/drawings/title.svg" ${lettering}
    OUTPUTS ${titles})

list(FILTER drawings EXCLUDE REGEX "/(backdrop|title)\\.svg$")
brox_bake("the sprite sheet"
    JOB sheet "${art}" ${lettering} "${BROX_DATA_DIR}"
    INPUTS "${art}/pictures.txt" ${drawings} ${lettering}
    OUTPUTS hd/1.png hd/1.plist sd/1.png sd/1.plist)
