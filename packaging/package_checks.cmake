# Read by cpack before it packages (CPACK_PROJECT_CONFIG_FILE). A package
# names the person who answers for it; there is no address to make up in
# their place, so a build that has not been told one stops here.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_PACKAGE_CONTACT STREQUAL "")
  message(FATAL_ERROR
    "The package has no maintainer. Configure with\n"
    "  cmake -DEDSAC_PACKAGE_MAINTAINER=\"Full Name <address>\" ...\n"
    "or set DEBFULLNAME and DEBEMAIL before the first configure, or give\n"
    "  cpack -G DEB -D CPACK_PACKAGE_CONTACT=\"Full Name <address>\"")
endif()
