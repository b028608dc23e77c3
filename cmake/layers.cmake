# A layer is a library that sees only its own folders and those of the layers it uses, so an include that
# points upward does not compile.
function(plovaster_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES")
  set(view ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${view})
  add_library(${name} STATIC)
  foreach(folder ${arg_FOLDERS})
    get_filename_component(leaf ${folder} NAME)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${leaf} SYMBOLIC)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${name} PRIVATE ${sources})
  endforeach()
  target_include_directories(${name} PUBLIC ${view})
  target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# A program made of the sources directly in one folder.
function(plovaster_program name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES")
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  add_executable(${name} ${sources} ${PLOVASTER_PROGRAM_EXTRAS})
  target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()

# Compiles the drawings of a folder into a library, so that the game runs from anywhere.
function(plovaster_embed_art target folder)
  set(root ${PROJECT_SOURCE_DIR}/${folder})
  set(output ${PROJECT_BINARY_DIR}/generated/embedded_art.cpp)
  set(script ${PROJECT_SOURCE_DIR}/cmake/embed_art.cmake)
  file(GLOB_RECURSE drawings CONFIGURE_DEPENDS ${root}/*.svg)
  add_custom_command(OUTPUT ${output} DEPENDS ${drawings} ${script}
                     COMMAND ${CMAKE_COMMAND} -Droot=${root} -Doutput=${output} -P ${script})
  target_sources(${target} PRIVATE ${output})
endfunction()
