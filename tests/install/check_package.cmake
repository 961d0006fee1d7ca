# Makes the .deb from BUILD_DIR's install rules into a folder of its own and
# runs lintian on it: no error and no warning may be left. Informational
# tags are printed for whoever reads the log.
cmake_minimum_required(VERSION 3.25)
find_program(CPACK cpack PATHS "${CMAKE_COMMAND}/.." REQUIRED)
find_program(LINTIAN lintian)
if(NOT LINTIAN)
  message(FATAL_ERROR "lintian is not installed: ./test.sh installs it (tools/packages.sh)")
endif()
file(REMOVE_RECURSE "${OUT}")
# The test names a maintainer that says what it is, at a domain kept for
# examples (RFC 2606); a real build names its own.
execute_process(COMMAND "${CPACK}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${OUT}"
    -D "CPACK_PACKAGE_CONTACT=edsac package test <package-test@example.org>"
  RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
file(GLOB debs "${OUT}/*.deb")
if(NOT status EQUAL 0 OR NOT debs)
  message(FATAL_ERROR "cpack -G DEB failed (${status}):\n${log}")
endif()
execute_process(COMMAND "${LINTIAN}" --info --display-info ${debs}
  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE messages)
message("${report}")
if(report MATCHES "(^|\n)[EW]: ")
  message(FATAL_ERROR "lintian reports errors or warnings on ${debs}")
endif()
execute_process(COMMAND dpkg-deb --field ${debs} Section Recommends Maintainer
  OUTPUT_VARIABLE fields)
foreach(field "Section: otherosfs" "Recommends: xdg-utils, evince | okular" "Maintainer: edsac package test")
  string(FIND "${fields}" "${field}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the package's fields lack \"${field}\":\n${fields}")
  endif()
endforeach()
execute_process(COMMAND dpkg-deb --contents ${debs} OUTPUT_VARIABLE contents)
foreach(path usr/share/doc/edsac/copyright usr/share/doc/edsac/changelog.Debian.gz
    usr/share/man/man1/edsac-run.1.gz usr/share/metainfo/org.orvant.Edsac.metainfo.xml
    usr/share/mime/packages/edsac.xml)
  string(FIND "${contents}" "./${path}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the package lacks ${path}")
  endif()
endforeach()
file(REMOVE_RECURSE "${OUT}")
