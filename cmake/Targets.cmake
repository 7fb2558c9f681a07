# sq_library(NAME DIRS <folders...> DEPS <targets...> PRIVATE_DEPS <targets...>): one static library built from
# one folder of src/ (the game's level is built from two). DEPS are the libraries whose headers its own headers
# include; PRIVATE_DEPS are used by its sources only, so an outside library wrapped by an engine folder stays
# behind that folder: a file elsewhere that includes its headers does not compile.
function(sq_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;PRIVATE_DEPS" ${ARGN})
  sq_record_links(${name} DIRS ${ARG_DIRS} LINKS ${ARG_DEPS} ${ARG_PRIVATE_DEPS})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB dir_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${dir_sources})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  else()  # a layer not written yet: headers only
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# sq_record_links(NAME DIRS <folders...> LINKS <targets...>): notes what a target of src/ is built from and
# links, for the test that holds every link list to src/doors.json.
function(sq_record_links name)
  cmake_parse_arguments(ARG "" "" "DIRS;LINKS" ${ARGN})
  string(REPLACE ";" " " dirs "${ARG_DIRS}")
  string(REPLACE ";" " " links "${ARG_LINKS}")
  set_property(GLOBAL APPEND PROPERTY SQ_LINK_ROWS "${name}|${dirs}|${links}")
endfunction()

# Writes the noted link lists to FILE, one target a line: name|folders|links.
function(sq_write_links file)
  get_property(rows GLOBAL PROPERTY SQ_LINK_ROWS)
  string(REPLACE ";" "\n" text "${rows}")
  file(WRITE ${file} "${text}\n")
endfunction()
