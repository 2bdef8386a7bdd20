# Warnings for every target of ours, and the sanitizer build.
add_compile_options(-Wall -Wextra -Wpedantic)

if(VORLANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# vorlane_add_test(NAME SOURCES... LIBS... [LABELS...])
# One GoogleTest executable, registered with ctest. Label "unit" tests also run under the sanitizers.
function(vorlane_add_test name)
  cmake_parse_arguments(arg "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBS} GTest::gtest GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  if(NOT arg_LABELS)
    set(arg_LABELS unit)
  endif()
  set_tests_properties(${name} PROPERTIES LABELS "${arg_LABELS}")
endfunction()

# vorlane_include_root(TARGET PREFIX [FROM FOLDER])
# Gives TARGET an include root of its own, a folder in the build tree in which FOLDER (default: the
# calling CMakeLists.txt's folder) appears as PREFIX, so "PREFIX/x.h" is found by TARGET's files and
# by the targets that link TARGET, and by no other. The headers stay in place: a new header in
# FOLDER needs no change here.
function(vorlane_include_root target prefix)
  cmake_parse_arguments(arg "" "FROM" "" ${ARGN})
  set(folder ${CMAKE_CURRENT_SOURCE_DIR})
  if(arg_FROM)
    cmake_path(ABSOLUTE_PATH arg_FROM BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE folder)
  endif()
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
  cmake_path(APPEND root ${prefix} OUTPUT_VARIABLE link)
  cmake_path(GET link PARENT_PATH parent)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${folder} ${link} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
