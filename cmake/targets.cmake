include(GoogleTest)

set(vantorra_common_headers
  <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional>
  <map> <memory> <mutex> <optional> <ranges> <set> <span> <string> <string_view> <thread> <typeindex>
  <unordered_map> <unordered_set> <variant> <vector>
  <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <nlohmann/json.hpp>
  <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

add_library(vantorra_base INTERFACE)
target_include_directories(vantorra_base INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(vantorra_base INTERFACE -pthread)
target_link_libraries(vantorra_base INTERFACE
  Threads::Threads Boost::headers fmt::fmt nlohmann_json::nlohmann_json)

function(vantorra_precompiled_header name)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE vantorra_base)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

vantorra_precompiled_header(product_pch ${vantorra_common_headers})
vantorra_precompiled_header(test_pch ${vantorra_common_headers} <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(test_pch PRIVATE GTest::gmock_main)

# The .cpp files below FOLDERS (default: the current one), less those below EXCLUDE; or just SOURCES.
function(vantorra_collect_sources result)
  cmake_parse_arguments(arg "" "" "SOURCES;FOLDERS;EXCLUDE" ${ARGN})
  if(NOT arg_SOURCES AND NOT arg_FOLDERS)
    set(arg_FOLDERS .)
  endif()
  foreach(folder ${arg_FOLDERS})
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
    list(APPEND arg_SOURCES ${found})
  endforeach()
  foreach(folder ${arg_EXCLUDE})
    list(FILTER arg_SOURCES EXCLUDE REGEX "^${folder}/")
  endforeach()
  set(${result} ${arg_SOURCES} PARENT_SCOPE)
endfunction()

# vantorra_library(name [SOURCES ...] [FOLDERS ...] [EXCLUDE ...] [PUBLIC ...] [PRIVATE ...])
#
# Components and assets register themselves when the program starts, and a static archive would drop
# those that no code names. So a library hands all its objects to whatever program uses it.
function(vantorra_library name)
  cmake_parse_arguments(arg "" "PCH" "PUBLIC;PRIVATE" ${ARGN})
  vantorra_collect_sources(sources ${arg_UNPARSED_ARGUMENTS})
  if(NOT arg_PCH)
    set(arg_PCH product_pch)
  endif()
  add_library(${name}_objects OBJECT ${sources})
  target_link_libraries(${name}_objects PUBLIC vantorra_base ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  target_precompile_headers(${name}_objects REUSE_FROM ${arg_PCH})
  set_property(GLOBAL APPEND PROPERTY vantorra_libraries ${name})
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${name}_objects $<TARGET_OBJECTS:${name}_objects>)
endfunction()

# vantorra_program(name [SOURCES ...] [FOLDERS ...] [EXCLUDE ...] [LINK ...])
function(vantorra_program name)
  cmake_parse_arguments(arg "" "PCH" "LINK" ${ARGN})
  vantorra_collect_sources(sources ${arg_UNPARSED_ARGUMENTS})
  if(NOT arg_PCH)
    set(arg_PCH product_pch)
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE vantorra_base ${arg_LINK})
  target_precompile_headers(${name} REUSE_FROM ${arg_PCH})
endfunction()

add_custom_target(all_tests)

# vantorra_test(name [SOURCES ...] [FOLDERS ...] [EXCLUDE ...] [LINK ...] [NEEDS targets...])
function(vantorra_test name)
  cmake_parse_arguments(arg "" "" "LINK;NEEDS" ${ARGN})
  vantorra_program(${name} ${arg_UNPARSED_ARGUMENTS} PCH test_pch LINK ${arg_LINK} GTest::gmock_main)
  if(arg_NEEDS)
    add_dependencies(${name} ${arg_NEEDS})
  endif()
  add_dependencies(all_tests ${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()
