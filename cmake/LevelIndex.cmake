# Writes the level index levels.ini: for each levels/MazeN.lvl its title, its stored solution
# levels/MazeN.solution without blanks and its par (that solution's length), and the checksum of the level
# file MazeN.mze built from it, which binds the solution to that very level. Run with
# -DLEVELS=<folder of the sources> -DBUILT=<folder of the built level files> -DCHECKSUM=<level-checksum>
# -DOUT=<levels.ini>.
file(GLOB sources ${LEVELS}/Maze*.lvl)
list(SORT sources COMPARE NATURAL)
set(index "; The shipped levels' titles, pars and shortest solutions, made by the build from the level sources.\n")
foreach(source ${sources})
  get_filename_component(name ${source} NAME_WE)
  string(REGEX REPLACE "^Maze" "" level ${name})
  string(APPEND index "\n[Level${level}]\n")
  file(STRINGS ${source} title_lines REGEX "^title[ \t]")
  if(title_lines)
    list(GET title_lines 0 title)
    string(REGEX REPLACE "^title[ \t]+" "" title "${title}")
    string(STRIP "${title}" title)
    string(APPEND index "Title=${title}\n")
  endif()
  get_filename_component(folder ${source} DIRECTORY)
  if(EXISTS ${folder}/${name}.solution)
    file(READ ${folder}/${name}.solution solution)
    string(REGEX REPLACE "[ \t\r\n]" "" solution "${solution}")
    string(LENGTH "${solution}" par)
    string(APPEND index "Par=${par}\n")
    execute_process(COMMAND ${CHECKSUM} ${BUILT}/${name}.mze
                    OUTPUT_VARIABLE checksum OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND index "Solution=${solution}\nLevel=${checksum}\n")
  endif()
endforeach()
file(WRITE ${OUT} "${index}")
