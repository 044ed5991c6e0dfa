# The application icon is drawn once, as SVG; every PNG size is rendered from it by the build.
set(VELTRAMO_ICON_SVG ${CMAKE_CURRENT_LIST_DIR}/veltramo.svg)
set(VELTRAMO_ICON_SIZES 16 32 48 64 128 256)
set(VELTRAMO_ICON_DIR ${CMAKE_BINARY_DIR}/icons)

# Adds the rules that render the PNGs (in the hicolor theme's layout under VELTRAMO_ICON_DIR) to the
# calling directory and returns their paths in OUT_VAR.
function(veltramo_render_icons out_var)
    find_program(RSVG_CONVERT rsvg-convert REQUIRED)
    set(pngs)
    foreach(size ${VELTRAMO_ICON_SIZES})
        set(png ${VELTRAMO_ICON_DIR}/hicolor/${size}x${size}/apps/veltramo.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${VELTRAMO_ICON_DIR}/hicolor/${size}x${size}/apps
            COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${VELTRAMO_ICON_SVG}
            DEPENDS ${VELTRAMO_ICON_SVG}
            COMMENT "Rendering the ${size} px icon"
            VERBATIM)
        list(APPEND pngs ${png})
    endforeach()
    set(${out_var} ${pngs} PARENT_SCOPE)
endfunction()
