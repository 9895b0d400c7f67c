# The .deb package: `cpack -G DEB` in the build folder. Its dependencies are the Debian
# packages of the libraries the program links (found by dpkg-shlibdeps) and the font it
# prints with. Its version has a Debian revision, as the changelog in its documents folder
# has (resources/debian/changelog).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrova)
set(CPACK_PACKAGE_VENDOR "Kestrova Developers")
set(CPACK_PACKAGE_CONTACT "Kestrova Developers <dev@kestrova.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "personal-finance planner: budget, loans, savings and net worth")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Plan a budget, mortgage and personal loan tables, savings growth and a net\nworth statement; print them, chart them and keep them in small files of\ntheir own kinds.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://kestrova.example/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
include(CPack)
