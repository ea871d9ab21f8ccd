# Runs the demo catalogue copy against a scratch data folder the way a build does, and checks
# that a user's catalogue survives every build.
#
#   cmake -DSCRIPT=<CopyDemoCatalogue.cmake> -DSOURCE=<demo folder> -DWORK=<scratch folder> -P ...

cmake_minimum_required(VERSION 3.25)

# A failed check is reported and the rest still run; any of them makes the script end non-zero.
function(copyDemo destination)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${SOURCE} -DDESTINATION=${destination} -P ${SCRIPT}
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "copy into ${destination} failed: ${result}")
    endif()
endfunction()

# "name=hash" for every entry of a folder, so two looks at it compare names and bytes at once.
function(snapshot folder outVar)
    file(GLOB names RELATIVE "${folder}" LIST_DIRECTORIES true "${folder}/*")
    list(SORT names)
    set(entries "")
    foreach(name IN LISTS names)
        file(SHA256 "${folder}/${name}" hash)
        list(APPEND entries "${name}=${hash}")
    endforeach()
    set(${outVar} "${entries}" PARENT_SCOPE)
endfunction()

function(expectContent path expected)
    if(NOT EXISTS "${path}")
        message(SEND_ERROR "${path} is missing")
        return()
    endif()
    file(READ "${path}" actual HEX)
    file(READ "${expected}" wanted HEX)
    if(NOT actual STREQUAL wanted)
        message(SEND_ERROR "${path} differs from ${expected}")
    endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(GLOB demoNames RELATIVE "${SOURCE}" LIST_DIRECTORIES false "${SOURCE}/*")
if(NOT "Massn_Allgemein" IN_LIST demoNames OR NOT "Massn_System" IN_LIST demoNames)
    message(FATAL_ERROR "the demo catalogue no longer holds the files this test relies on")
endif()

# A fresh build: neither DatProj nor cat exist yet, and the whole demo arrives byte for byte.
set(fresh "${WORK}/fresh/DatProj/cat")
copyDemo("${fresh}")
foreach(name IN LISTS demoNames)
    expectContent("${fresh}/${name}" "${SOURCE}/${name}")
endforeach()

# A user's catalogue: a real "MASSN_ALLGEMEIN" in other letter case and a file of their own.
set(user "${WORK}/user/DatProj/cat")
file(MAKE_DIRECTORY "${user}")
file(WRITE "${user}/MASSN_ALLGEMEIN" "[Massnahmen]\r\nEigener Katalog=1\r\n")
file(WRITE "${user}/Eigene_Liste" "nur meins\r\n")
file(WRITE "${WORK}/userAllgemein" "[Massnahmen]\r\nEigener Katalog=1\r\n")
file(WRITE "${WORK}/userListe" "nur meins\r\n")
copyDemo("${user}")
expectContent("${user}/MASSN_ALLGEMEIN" "${WORK}/userAllgemein")
expectContent("${user}/Eigene_Liste" "${WORK}/userListe")
file(GLOB userNames RELATIVE "${user}" "${user}/*")
string(TOLOWER "${userNames}" userNamesLower)
list(FILTER userNamesLower INCLUDE REGEX "^massn_allgemein$")
list(LENGTH userNamesLower allgemeinCount)
if(NOT allgemeinCount EQUAL 1)
    message(SEND_ERROR "the demo's Massn_Allgemein was put beside the user's MASSN_ALLGEMEIN")
endif()
foreach(name IN LISTS demoNames)
    if(NOT name STREQUAL "Massn_Allgemein")
        expectContent("${user}/${name}" "${SOURCE}/${name}")
    endif()
endforeach()

# The user edits a catalogue the demo brought; the next build keeps it and changes nothing else.
file(WRITE "${user}/Massn_System" "[Massnahmen]\r\nBearbeitet=1\r\n")
snapshot("${user}" before)
copyDemo("${user}")
snapshot("${user}" after)
if(NOT before STREQUAL after)
    message(SEND_ERROR "a second copy changed the folder:\n  before: ${before}\n  after:  ${after}")
endif()
