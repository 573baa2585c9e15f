# Shared compile settings and helpers for every Quillbrook target.

option(QB_WERROR "Treat compiler warnings as errors (the test build turns this on)" OFF)

add_library(qb_options INTERFACE)
target_compile_options(qb_options INTERFACE -Wall -Wextra -Wshadow)
if(QB_WERROR)
  target_compile_options(qb_options INTERFACE -Werror)
endif()
target_compile_definitions(qb_options INTERFACE
  QT_NO_KEYWORDS               # GLib uses "signals" as an identifier
  QT_USE_QSTRINGBUILDER
  _GNU_SOURCE)
if(QB_CCACHE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Lets ccache cache files compiled against the precompiled header
  # (together with CCACHE_SLOPPINESS set by the build scripts).
  target_compile_options(qb_options INTERFACE -fpch-preprocess)
endif()
if(QB_SANITIZE)
  target_compile_options(qb_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(qb_options INTERFACE -fsanitize=address,undefined)
endif()
if(QB_BUILD_FUZZERS)
  # Coverage for libFuzzer in every library a fuzz target links; the targets themselves
  # link the fuzzer's runtime (fuzz/CMakeLists.txt).
  target_compile_options(qb_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# Two precompiled headers, each built once and reused by every target of its layer, so
# that the Qt headers are parsed once per build rather than once per file: one for the
# libraries below the views, which see QtCore and QtGui only (a model that includes a
# widget header does not build), and one for the views, the application and the tests.
# Only the headers nearly every file includes: a whole-module header makes a huge
# precompiled header whose loading costs more than it saves on small files.
# Configure with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON to build without them.
set(QB_PCH_HEADERS
  <QByteArray> <QDateTime> <QHash> <QList> <QObject> <QPointer> <QString>
  <QStringList> <QTimer> <QVariant>
  <algorithm> <functional> <memory> <optional> <vector>)
set(QB_CORE_QT_DEFINITIONS QT_CORE_LIB QT_GUI_LIB)
set(QB_WIDGETS_QT_DEFINITIONS QT_CORE_LIB QT_GUI_LIB QT_WIDGETS_LIB)
set(QB_CORE_QT_LIBRARY Qt6::Gui)
set(QB_WIDGETS_QT_LIBRARY Qt6::Widgets)
foreach(layer CORE WIDGETS)
  string(TOLOWER ${layer} name)
  add_library(qb_pch_${name} OBJECT "${CMAKE_SOURCE_DIR}/cmake/pch_anchor.cpp")
  target_link_libraries(qb_pch_${name} PUBLIC qb_options ${QB_${layer}_QT_LIBRARY})
  target_precompile_headers(qb_pch_${name} PRIVATE ${QB_PCH_HEADERS})
endforeach()

# qb_use_pch(target [WIDGETS]): the compile settings of a layer and its precompiled
# header. Every target of a layer gets the same Qt definitions and include folders as
# that layer's precompiled header, which is what lets it reuse the header.
function(qb_use_pch target)
  cmake_parse_arguments(ARG "WIDGETS" "" "" ${ARGN})
  set(layer CORE)
  if(ARG_WIDGETS)
    set(layer WIDGETS)
  endif()
  string(TOLOWER ${layer} name)
  target_link_libraries(${target} PRIVATE qb_options)
  target_compile_definitions(${target} PRIVATE ${QB_${layer}_QT_DEFINITIONS})
  target_include_directories(${target} PRIVATE
    $<TARGET_PROPERTY:${QB_${layer}_QT_LIBRARY},INTERFACE_INCLUDE_DIRECTORIES>)
  target_precompile_headers(${target} REUSE_FROM qb_pch_${name})
endfunction()

# qb_add_library(name SOURCES ... DEPENDS ... [WIDGETS]): one static library per source
# folder. Only the views' libraries pass WIDGETS.
function(qb_add_library name)
  cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  # The layer order lives here and nowhere else: what a library may include is what its
  # DEPENDS reach (qb_add_layer_check).
  file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}/src" "${CMAKE_CURRENT_SOURCE_DIR}")
  set_property(GLOBAL APPEND PROPERTY QB_LAYER_LIBRARIES ${name})
  set_property(GLOBAL PROPERTY QB_LAYER_FOLDER_${name} "${folder}")
  set_property(GLOBAL PROPERTY QB_LAYER_DEPENDS_${name} ${ARG_DEPENDS})
  if(ARG_WIDGETS)
    qb_use_pch(${name} WIDGETS)
  else()
    qb_use_pch(${name})
  endif()
endfunction()

# qb_add_header_check(): compiles every header under src/ on its own, twice in one file,
# without a precompiled header, so that a header that leans on an include it does not
# make itself, or lacks its guard, fails the build. Headers below the views see QtCore
# and QtGui only, like their libraries.
function(qb_add_header_check)
  file(GLOB_RECURSE headers RELATIVE "${CMAKE_SOURCE_DIR}/src" CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/src/*.h")
  set(core_sources)
  set(widgets_sources)
  foreach(header IN LISTS headers)
    set(source "${CMAKE_BINARY_DIR}/header_check/${header}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "#include \"${header}\"\n#include \"${header}\"\n")
    # The views' adapters see QtCore and QtGui only, like the libraries below them.
    if(header MATCHES "^app/" OR (header MATCHES "^views/" AND NOT header MATCHES "^views/adapters/"))
      list(APPEND widgets_sources "${source}")
    else()
      list(APPEND core_sources "${source}")
    endif()
  endforeach()
  foreach(layer CORE WIDGETS)
    string(TOLOWER ${layer} name)
    if(NOT ${name}_sources)
      continue()
    endif()
    add_library(qb_header_check_${name} OBJECT ${${name}_sources})
    target_include_directories(qb_header_check_${name} PRIVATE "${CMAKE_SOURCE_DIR}/src"
      # for the one header that owns GLib allocations inside src/platform
      $<TARGET_PROPERTY:PkgConfig::GIO,INTERFACE_INCLUDE_DIRECTORIES>)
    target_link_libraries(qb_header_check_${name} PRIVATE qb_options ${QB_${layer}_QT_LIBRARY})
    set_target_properties(qb_header_check_${name} PROPERTIES
      DISABLE_PRECOMPILE_HEADERS ON AUTOMOC OFF)
    # Nothing here runs: no need to instrument it.
    target_compile_options(qb_header_check_${name} PRIVATE -fno-sanitize=all)
  endforeach()
endfunction()

# qb_add_layer_check(): a test that fails when a file under src/ includes a header of a
# library its own library does not depend on, directly or through others. The allowed
# sets are worked out from the libraries' DEPENDS, so the order cannot drift from what the
# linker is told.
function(qb_add_layer_check)
  get_property(libraries GLOBAL PROPERTY QB_LAYER_LIBRARIES)
  set(content "set(QB_LAYER_LIBRARIES ${libraries})\n")
  foreach(library IN LISTS libraries)
    get_property(folder GLOBAL PROPERTY QB_LAYER_FOLDER_${library})
    set(reached)
    set(pending ${library})
    while(pending)
      list(POP_FRONT pending current)
      get_property(depends GLOBAL PROPERTY QB_LAYER_DEPENDS_${current})
      foreach(dependency IN LISTS depends)
        if(dependency IN_LIST libraries AND NOT dependency IN_LIST reached)
          list(APPEND reached ${dependency})
          list(APPEND pending ${dependency})
        endif()
      endforeach()
    endwhile()
    string(APPEND content "set(QB_LAYER_FOLDER_${library} \"${folder}\")\n")
    string(APPEND content "set(QB_LAYER_REACHES_${library} ${reached})\n")
  endforeach()
  set(order_file "${CMAKE_BINARY_DIR}/layer_order.cmake")
  file(CONFIGURE OUTPUT "${order_file}" CONTENT "${content}")
  add_test(NAME LayerOrder.IncludesPointDownOnly
    COMMAND ${CMAKE_COMMAND} -DQB_SOURCE_DIR=${CMAKE_SOURCE_DIR}/src -DQB_LAYER_ORDER=${order_file}
      -P "${CMAKE_SOURCE_DIR}/cmake/check_layer_includes.cmake")
  set_tests_properties(LayerOrder.IncludesPointDownOnly PROPERTIES LABELS build_rules)
endfunction()

# qb_add_format_check(): a test that fails when a C++ file of the project differs from
# what clang-format 14 makes of it, so that formatting never shows up in a review.
function(qb_add_format_check)
  find_program(QB_CLANG_FORMAT NAMES clang-format-14 clang-format)
  add_test(NAME SourceFormat.EveryFileIsFormatted
    COMMAND ${CMAKE_COMMAND} -DQB_ROOT=${CMAKE_SOURCE_DIR} -DQB_CLANG_FORMAT=${QB_CLANG_FORMAT}
      -P "${CMAKE_SOURCE_DIR}/cmake/check_format.cmake")
  set_tests_properties(SourceFormat.EveryFileIsFormatted PROPERTIES LABELS build_rules)
endfunction()
