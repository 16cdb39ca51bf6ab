# The logic's test programs (rules, game, maze, solver, editor and the level tool) carry the ctest label
# "logic". With CORRIDANE_SANITIZED_TESTS each has a twin in bin-sanitized/: the same objects of its own
# sources, compiled once and without instrumentation, linked against the sanitized copies of the libraries
# (cmake/SanitizedCopies.cmake). A fault in the code under test then ends the test that meets it. The twins'
# tests are named "sanitized." and their test's name, and carry the label "sanitized" instead.

# Makes the test program NAME from the object library NAME_objects, which holds its sources, include folders
# and definitions, linked against LIBRARIES and GoogleTest's main; and its sanitized twin. ENVIRONMENT and
# DISCOVERY_TIMEOUT are passed to the discovery of its tests.
function(corridane_logic_test_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DISCOVERY_TIMEOUT" "LIBRARIES;ENVIRONMENT")
  if(NOT arg_DISCOVERY_TIMEOUT)
    set(arg_DISCOVERY_TIMEOUT 5)
  endif()
  set(properties LABELS logic)
  if(arg_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT "${arg_ENVIRONMENT}")
  endif()
  add_executable(${name} $<TARGET_OBJECTS:${name}_objects>)
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
  gtest_discover_tests(${name} PROPERTIES ${properties} DISCOVERY_TIMEOUT ${arg_DISCOVERY_TIMEOUT})
  if(CORRIDANE_SANITIZED_TESTS)
    corridane_sanitized_links("${arg_LIBRARIES}" sanitized_libraries)
    add_executable(${name}_sanitized $<TARGET_OBJECTS:${name}_objects>)
    target_link_libraries(${name}_sanitized PRIVATE ${sanitized_libraries} GTest::gtest_main)
    corridane_place_sanitized_program(${name}_sanitized ${name})
    list(TRANSFORM properties REPLACE "^logic$" sanitized)
    gtest_discover_tests(${name}_sanitized TEST_PREFIX "sanitized." PROPERTIES ${properties}
                         DISCOVERY_TIMEOUT ${arg_DISCOVERY_TIMEOUT})
  endif()
endfunction()
