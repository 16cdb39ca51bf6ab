# Each library of src/ publishes its own headers and no others, so that a layer which includes a header of
# a layer it does not link fails to build. Its include root in the build tree holds a single link, named
# after its folder, to that folder: "#include "game/fGame.h"" then resolves only for users of the game
# library, and the folders of src/ stay the one place the headers live.

# The include root that publishes src/FOLDER (FOLDER may be a path such as app/editor).
function(corridane_layer_root folder result)
  set(${result} ${CMAKE_BINARY_DIR}/layers/${folder} PARENT_SCOPE)
endfunction()

# Makes TARGET, built from src/FOLDER, publish that folder's headers to itself and to everything that
# links it.
function(corridane_publish_headers target folder)
  corridane_layer_root(${folder} root)
  get_filename_component(link_folder ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${link_folder})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
  # Every include directory TARGET is compiled with, its own root and those of what it links, one a line in
  # layers/FOLDER.roots, for compilers other than the build's (the clang pass of scripts/test).
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/layers/${folder}.roots
       CONTENT "$<JOIN:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,\n>\n")
endfunction()
