# Helpers that give every target of ours the same warnings, sanitizers and source layout.

function(k3d_apply_flags target)
  if(K3D_WERROR)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      # GCC 12 reports false -Wrestrict overlaps inside libstdc++'s string operator+ and false
      # -Wstringop-overflow writes inside vector::insert at -O3; keep the warnings visible but do not let
      # them stop an optimised build.
      target_compile_options(${target} PRIVATE -Wno-error=restrict -Wno-error=stringop-overflow)
    endif()
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  endif()
  if(K3D_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# Qt's code generators run only for targets that use Qt.
function(k3d_qt_target target deps)
  if("${deps}" MATCHES "Qt6::|k3d_view3d_gl|k3d_equations|k3d_reports|k3d_app")
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
  endif()
endfunction()

# k3d_library(NAME DIR [QT] DEPS ...): a static library from every .cpp in DIR.
function(k3d_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER srcs INCLUDE REGEX ".*\\.(cpp|h|qrc)$")
  set(cpps ${srcs})
  list(FILTER cpps INCLUDE REGEX ".*\\.cpp$")
  if(NOT cpps)
    # A layer without sources yet: an interface target so dependants already link.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  k3d_apply_flags(${name})
  k3d_qt_target(${name} "${ARG_DEPS}")
endfunction()

# k3d_test(NAME DIR DEPS ...): one GoogleTest program from every .cpp in DIR.
# LABELS gui marks tests that need a display.
function(k3d_test name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;ENV" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${dir} ${CMAKE_SOURCE_DIR}/tests/support)
  target_compile_definitions(${name} PRIVATE K3D_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             K3D_BINARY_DIR="${CMAKE_BINARY_DIR}")
  k3d_apply_flags(${name})
  k3d_qt_target(${name} "${ARG_DEPS}")
  add_test(NAME ${name} COMMAND ${name} --gtest_shuffle --gtest_color=no)
  if(ARG_ENV)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARG_ENV}")
  endif()
endfunction()
