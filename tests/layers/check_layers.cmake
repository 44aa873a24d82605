cmake_minimum_required(VERSION 3.25)

# Fails when a file of a folder of src/ includes a header of a folder it may
# not use, or when a library links one it may not.
#   SOURCE_FOLDER  the src/ folder to check
#   LINKS_FILE     lines "library: dependency;dependency..."

# What each folder may include besides itself. A folder not listed here is a
# screen folder (the main menu's too): it may use the kit, data and platform.
set(allowed_platform "")
set(allowed_data platform)
set(allowed_kit data platform)
set(allowed_app kit data platform menu university questionnaires world vocational statistics)
set(allowed_installer "")
set(screen_allowed kit data platform)

set(failures "")
file(GLOB folders LIST_DIRECTORIES true RELATIVE ${SOURCE_FOLDER} ${SOURCE_FOLDER}/*)
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY ${SOURCE_FOLDER}/${folder})
    continue()
  endif()
  if(DEFINED allowed_${folder})
    set(allowed ${allowed_${folder}})
  else()
    set(allowed ${screen_allowed})
  endif()
  file(GLOB_RECURSE files ${SOURCE_FOLDER}/${folder}/*.h ${SOURCE_FOLDER}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"/]+)/.*$" "\\1" used "${line}")
      if(NOT used STREQUAL folder AND NOT used IN_LIST allowed)
        file(RELATIVE_PATH shown ${SOURCE_FOLDER} ${file})
        list(APPEND failures "${shown} includes ${used}/ (${folder}/ may use: ${allowed})")
      endif()
    endforeach()
  endforeach()
endforeach()

# Libraries: a screen library links the kit and Qt only; the lower layers link
# what is below them.
set(links_trazela_platform "")
set(links_trazela_data trazela_platform)
set(links_trazela_kit trazela_data trazela_image_lists trazela_platform)
set(screen_links trazela_kit)
file(STRINGS ${LINKS_FILE} link_lines)
foreach(line IN LISTS link_lines)
  string(REGEX REPLACE "^([^:]+):.*$" "\\1" library "${line}")
  string(REGEX REPLACE "^[^:]+: *" "" dependencies "${line}")
  if(DEFINED links_${library})
    set(allowed ${links_${library}})
  else()
    set(allowed ${screen_links})
  endif()
  foreach(dependency IN LISTS dependencies)
    if(dependency MATCHES "^trazela_" AND NOT dependency IN_LIST allowed)
      list(APPEND failures "${library} links ${dependency} (may link: ${allowed})")
    endif()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n  " shown)
  message(FATAL_ERROR "Layer rules broken:\n  ${shown}")
endif()
message(STATUS "Every folder and library keeps to its layer.")
