# The pictures: everything that is baked from assets/art.

set(art "${assets}/art")

brox_bake("the application icon"
    JOB icon "${art}/icon.svg" "${BROX_DATA_DIR}/icon.png"
    INPUTS "${art}/icon.svg"
    OUTPUTS icon.png)
