# The module's template files (init.bin, xvar.bin, keyboard.py) in a folder `file` beside
# a program. The build ships placeholders of its own, but only where a file is missing:
# one standing there may be the module maker's own, put there by the user, and a rebuild
# must never replace it.
#
# Included, this file defines ybex_ship_template_files(); run with -P, it does the copy.

set(YBEX_TEMPLATE_NAMES init.bin xvar.bin keyboard.py)

if(CMAKE_SCRIPT_MODE_FILE)
    # cmake -DSOURCE=<placeholders> -DDESTINATION=<folder> -P templatefiles.cmake
    # Something else of that name is the user's too: the program then names what it lacks,
    # and the build goes on.
    if((EXISTS "${DESTINATION}" OR IS_SYMLINK "${DESTINATION}") AND NOT IS_DIRECTORY "${DESTINATION}")
        message(WARNING "${DESTINATION} is no folder: no template files are put there")
        return()
    endif()
    file(MAKE_DIRECTORY "${DESTINATION}")
    foreach(name ${YBEX_TEMPLATE_NAMES})
        # A link, even one that points nowhere, is the user's as well.
        if(NOT EXISTS "${DESTINATION}/${name}" AND NOT IS_SYMLINK "${DESTINATION}/${name}")
            file(COPY "${SOURCE}/${name}" DESTINATION "${DESTINATION}")
        endif()
    endforeach()
    return()
endif()

set(YBEX_TEMPLATE_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

# A target, built with everything, that puts the missing template files into destination
# from the placeholders in source.
function(ybex_ship_template_files target source destination)
    set(placeholders)
    foreach(name ${YBEX_TEMPLATE_NAMES})
        list(APPEND placeholders ${source}/${name})
    endforeach()
    # Never up to date: a file the user removed is put back by the next build.
    add_custom_target(${target} ALL
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DDESTINATION=${destination}
                -P ${YBEX_TEMPLATE_SCRIPT}
        SOURCES ${placeholders}
        VERBATIM)
endfunction()
