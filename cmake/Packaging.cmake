# Packages of the installed programs: a Debian package and a relocatable archive, made by scripts/package.
set(CPACK_PACKAGE_NAME corridane)
set(CPACK_PACKAGE_VENDOR "The Corridane team")
set(CPACK_PACKAGE_CONTACT "The Corridane team <team@corridane.example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://corridane.example.org")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "top-down maze game with a built-in maze editor")
# Lines of at most 79 characters, as Debian's description fields want them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Corridane is a single-player maze game seen from above. Walk a figure\n"
  "through mazes that show only what you have stood next to, open doors with\n"
  "keys of their colour, push boxes, blow them up with bombs, and reach the\n"
  "exit. A maze editor paints new levels with the mouse and saves them as plain\n"
  "text files. The level tool corridane-maze checks, solves, analyzes, plays\n"
  "and draws level files.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB TGZ)

# Debian: installed under /usr; the libraries come from the programs' links, the soundfont and the fonts
# the windows are laid out with are named here because nothing links them.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont, fonts-dejavu-core")

# The archive unpacks into one folder whose bin and share sit side by side, so it runs from anywhere.
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_PROCESSOR})

include(CPack)
