# Brings the demo catalogue into the data folder beside the program without touching what the
# user keeps there: a demo file is copied only where the folder has no entry of that name in any
# letter case, because the program finds catalogue files without regard to case and a real
# "MASSN_ALLGEMEIN" must not be replaced or shadowed by the demo's "Massn_Allgemein".
#
#   cmake -DSOURCE=<demo folder> -DDESTINATION=<DatProj/cat> -P CopyDemoCatalogue.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED SOURCE OR NOT DEFINED DESTINATION)
    message(FATAL_ERROR "CopyDemoCatalogue.cmake needs -DSOURCE=<folder> and -DDESTINATION=<folder>")
endif()
if(NOT IS_DIRECTORY "${SOURCE}")
    message(FATAL_ERROR "demo catalogue not found: ${SOURCE}")
endif()

file(MAKE_DIRECTORY "${DESTINATION}")

# Every entry counts, folders and dangling links too: a demo file must never be written through
# or beside something of the same name.
file(GLOB present RELATIVE "${DESTINATION}" LIST_DIRECTORIES true "${DESTINATION}/*")
set(presentLower "")
foreach(name IN LISTS present)
    string(TOLOWER "${name}" lower)
    list(APPEND presentLower "${lower}")
endforeach()

file(GLOB demoFiles RELATIVE "${SOURCE}" LIST_DIRECTORIES false "${SOURCE}/*")
foreach(name IN LISTS demoFiles)
    string(TOLOWER "${name}" lower)
    if(NOT lower IN_LIST presentLower)
        file(COPY_FILE "${SOURCE}/${name}" "${DESTINATION}/${name}")
        list(APPEND presentLower "${lower}")
    endif()
endforeach()
