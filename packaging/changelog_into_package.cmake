# Run by cpack after installing into its staging folder
# (CPACK_PRE_BUILD_SCRIPTS): the Debian changelog's trailer names the
# maintainer, who is known only when the package is made.
set(doc "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/${CPACK_PACKAGE_NAME}")
if(NOT IS_DIRECTORY "${doc}")
  set(doc "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/share/doc/${CPACK_PACKAGE_NAME}")
endif()
set(EDSAC_CHANGELOG_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(PROJECT_VERSION "${CPACK_PACKAGE_VERSION}")
configure_file("${CPACK_EDSAC_CHANGELOG_TEMPLATE}" "${doc}/changelog.Debian" @ONLY)
# -n: no name or time in the header, so the same package comes out each time.
execute_process(COMMAND gzip -9nf "${doc}/changelog.Debian" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip -9n ${doc}/changelog.Debian failed")
endif()
