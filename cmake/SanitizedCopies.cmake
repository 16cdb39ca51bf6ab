# Sanitized copies of the logic's libraries and of the level tool, built beside the plain ones in the same
# build with AddressSanitizer and UndefinedBehaviorSanitizer, so that the logic's test programs compile their
# own sources once and link them twice: against the plain libraries and against these (cmake/LogicTests.cmake).
# The copies and the programs linked with them land in bin-sanitized/, a program's folder of their own.

set(CORRIDANE_SANITIZED_FOLDER ${CMAKE_BINARY_DIR}/bin-sanitized)

# Light optimisation with line tables: the sanitized programs cost little more to build than the plain ones,
# and a fault still names its file and line. Their warnings are not shown: under the sanitizers g++ warns
# falsely inside the standard library, and the plain build compiles the same sources with warnings as errors.
set(CORRIDANE_SANITIZED_COMPILE_OPTIONS ${CORRIDANE_SANITIZE_FLAGS} -O1 -g1 -w)

# The link items of a plain target, with each library that has a sanitized copy replaced by its copy.
function(corridane_sanitized_links items result)
  set(mapped)
  foreach(item IN LISTS items)
    if(TARGET ${item}_sanitized)
      list(APPEND mapped ${item}_sanitized)
    else()
      list(APPEND mapped ${item})
    endif()
  endforeach()
  set(${result} ${mapped} PARENT_SCOPE)
endfunction()

# Adds TARGET_sanitized: the static library TARGET built again from the same sources, include folders and
# definitions, instrumented, and linking the sanitized copies of the libraries TARGET links. Whatever links
# the copy links the sanitizers' runtime too. The copies are made lowest layer first, so that each finds the
# copies of what it links.
function(corridane_add_sanitized_library target)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  set(absolute_sources)
  foreach(source IN LISTS sources)
    if(IS_ABSOLUTE ${source} OR source MATCHES "^\\$<")
      list(APPEND absolute_sources ${source})
    else()
      list(APPEND absolute_sources ${source_dir}/${source})
    endif()
  endforeach()
  set(copy ${target}_sanitized)
  add_library(${copy} STATIC ${absolute_sources})
  foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES COMPILE_DEFINITIONS
                   INTERFACE_COMPILE_DEFINITIONS)
    get_target_property(value ${target} ${property})
    if(value)
      set_property(TARGET ${copy} PROPERTY ${property} "${value}")
    endif()
  endforeach()
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(value ${target} ${property})
    if(value)
      corridane_sanitized_links("${value}" mapped)
      set_property(TARGET ${copy} PROPERTY ${property} "${mapped}")
    endif()
  endforeach()
  target_compile_options(${copy} PRIVATE ${CORRIDANE_SANITIZED_COMPILE_OPTIONS})
  target_link_options(${copy} INTERFACE -fsanitize=address,undefined)
endfunction()

# Puts the program TARGET, made from a sanitized copy's objects or linking one, into bin-sanitized/ under
# NAME, the name its plain twin has in bin/.
function(corridane_place_sanitized_program target name)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name}
                        RUNTIME_OUTPUT_DIRECTORY ${CORRIDANE_SANITIZED_FOLDER})
endfunction()
