# Installs BUILD_DIR into a fresh PREFIX, checks that every file the program
# and the desktop need is in place, and runs the installed edsac-run on a
# sample tape from a folder outside the prefix, where it can only find its
# files through its own location.
cmake_minimum_required(VERSION 3.25)

foreach(var BUILD_DIR PREFIX PROGRAMS GOLDEN)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_install.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${log}")
endif()

set(expected
  "share/edsac/Resources/OrvantDoc.pdf"
  "share/edsac/Resources/OrvantTG.pdf"
  "share/edsac/Resources/Sounds"
  "share/edsac/Edsac Tapes/Squares.txt"
  "share/edsac/Edsac Tapes/Subroutine Library"
  "share/edsac/Edsac Tapes/Postmortem Routines"
  share/applications/edsac.desktop
  share/mime/packages/edsac.xml
  share/metainfo/org.orvant.Edsac.metainfo.xml
  share/man/man1/edsac-run.1.gz
  share/doc/edsac/copyright
  share/icons/hicolor/48x48/apps/edsac.png
  share/icons/hicolor/128x128/apps/edsac.png
  share/icons/hicolor/256x256/apps/edsac.png)
foreach(path IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

# The programs and nothing else: the tests and tools stay in the build.
file(GLOB installed_programs RELATIVE "${PREFIX}/bin" LIST_DIRECTORIES false "${PREFIX}/bin/*")
list(SORT installed_programs)
string(REPLACE "," ";" PROGRAMS "${PROGRAMS}")
list(SORT PROGRAMS)
if(NOT installed_programs STREQUAL PROGRAMS)
  message(FATAL_ERROR "bin/ holds \"${installed_programs}\", expected \"${PROGRAMS}\"")
endif()

file(STRINGS "${PREFIX}/share/applications/edsac.desktop" entry)
foreach(line "Name=The Orvant Simulator" "Exec=edsac %F" "Icon=edsac" "MimeType=text/x-edsac-tape;" "Type=Application")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "edsac.desktop lacks the line \"${line}\"")
  endif()
endforeach()

# A PNG of the stated size: the signature, then the IHDR's width and height.
foreach(size 48 128 256)
  set(icon "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/edsac.png")
  file(READ "${icon}" head LIMIT 24 HEX)
  math(EXPR side_hex "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REGEX REPLACE "^0x" "" side_hex "${side_hex}")
  string(LENGTH "${side_hex}" digits)
  while(digits LESS 8)
    string(PREPEND side_hex "0")
    string(LENGTH "${side_hex}" digits)
  endwhile()
  if(NOT head STREQUAL "89504e470d0a1a0a0000000d49484452${side_hex}${side_hex}")
    message(FATAL_ERROR "${icon} is not a ${size}x${size} PNG (starts ${head})")
  endif()
endforeach()

set(elsewhere "${PREFIX}-cwd")
execute_process(COMMAND "${PREFIX}/bin/edsac-run" --version OUTPUT_VARIABLE version RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT version MATCHES "^edsac-run [0-9]+\\.[0-9]+\\.[0-9]+\n$")
  message(FATAL_ERROR "installed edsac-run --version printed \"${version}\" (${status})")
endif()
file(REMOVE_RECURSE "${elsewhere}")
file(MAKE_DIRECTORY "${elsewhere}")
execute_process(COMMAND "${PREFIX}/bin/edsac-run" "${PREFIX}/share/edsac/Edsac Tapes/Squares.txt"
  WORKING_DIRECTORY "${elsewhere}"
  RESULT_VARIABLE status OUTPUT_VARIABLE paper ERROR_VARIABLE messages)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "installed edsac-run exited with ${status}:\n${messages}")
endif()
file(READ "${GOLDEN}" golden)
if(NOT paper STREQUAL golden)
  message(FATAL_ERROR "installed edsac-run printed:\n${paper}\nexpected:\n${golden}")
endif()
file(REMOVE_RECURSE "${elsewhere}")
