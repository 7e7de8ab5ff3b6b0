# Helpers that keep each folder's CMakeLists.txt to a line or two.

# Warnings every target of ours compiles with; CI builds treat them as errors.
# DEEPREEL_QUIET_WARNINGS turns some off again: GCC 12's flow warnings fire on the
# library headers (libstdc++, nlohmann, boost) once the optimiser inlines them.
set(DEEPREEL_QUIET_WARNINGS "" CACHE STRING "Warning flags appended after ours (-Wno-...)")
function(deepreel_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wnull-dereference
    -Wimplicit-fallthrough ${DEEPREEL_QUIET_WARNINGS})
  if(DEEPREEL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# deepreel_module(<name> [DIRS <dirs...>] [DEPS <targets...>] [EXCLUDE <regexes...>])
# A static library of every .cpp under DIRS (default: the current folder, not
# descending into folders that have their own CMakeLists.txt). Headers are
# included by their path from the repository root: #include "engine/scene/Node.h".
function(deepreel_module name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS;EXCLUDE" ${ARGN})
  if(NOT M_DIRS)
    set(M_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(sources "")
  foreach(dir ${M_DIRS})
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    # Sub-folders with their own CMakeLists.txt are separate modules.
    file(GLOB_RECURSE sublists CONFIGURE_DEPENDS ${dir}/*/CMakeLists.txt)
    foreach(list ${sublists})
      get_filename_component(subdir ${list} DIRECTORY)
      list(FILTER dir_sources EXCLUDE REGEX "^${subdir}/")
    endforeach()
    list(APPEND sources ${dir_sources})
  endforeach()
  foreach(pattern ${M_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS})
    deepreel_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

# deepreel_tests(<name> DEPS <targets...> [EXCLUDE <regexes...>])
# One GoogleTest program of every .cpp in the current folder, registered with CTest.
function(deepreel_tests name)
  cmake_parse_arguments(T "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(pattern ${T_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  deepreel_warnings(${name})
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "DEEPREEL_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# deepreel_game_folder(<name> DEPS <targets...>)
# The library of one game folder above core: a static library of the folder's sources
# linking only DEPS, the folders below it (see docs/architecture.md).
function(deepreel_game_folder name)
  cmake_parse_arguments(G "" "" "DEPS" ${ARGN})
  deepreel_module(${name} DEPS ${G_DEPS})
endfunction()
