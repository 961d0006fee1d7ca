# The desktop entry and the AppStream metainfo as the desktop's own tools
# read them: desktop-file-validate and appstreamcli (offline).
cmake_minimum_required(VERSION 3.25)
foreach(tool desktop-file-validate appstreamcli)
  find_program(tool_${tool} ${tool})
  if(NOT tool_${tool})
    message(FATAL_ERROR "${tool} is not installed: ./test.sh installs it (tools/packages.sh)")
  endif()
endforeach()
execute_process(COMMAND ${tool_desktop-file-validate} "${DESKTOP}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0 OR out MATCHES "error|warning")
  message(FATAL_ERROR "desktop-file-validate ${DESKTOP}:\n${out}")
endif()
execute_process(COMMAND ${tool_appstreamcli} validate --no-net "${METAINFO}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate --no-net ${METAINFO}:\n${out}")
endif()
