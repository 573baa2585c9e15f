# Shared compile settings and helpers for every Quillbrook target.

add_library(qb_options INTERFACE)
target_compile_options(qb_options INTERFACE -Wall -Wextra -Wno-unused-parameter)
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

# One precompiled header, built once and reused by every library and test so that
# the Qt headers are parsed once per build rather than once per file.
# Only the headers nearly every file includes: a whole-module header makes a huge
# precompiled header whose loading costs more than it saves on small files.
set(QB_PCH_HEADERS
  <QByteArray> <QDateTime> <QHash> <QList> <QObject> <QPointer> <QString>
  <QStringList> <QTimer> <QVariant>
  <algorithm> <functional> <memory> <optional> <vector>)
add_library(qb_pch OBJECT "${CMAKE_SOURCE_DIR}/cmake/pch_anchor.cpp")
target_link_libraries(qb_pch PUBLIC qb_options Qt6::Core Qt6::Gui Qt6::Widgets)
target_precompile_headers(qb_pch PRIVATE ${QB_PCH_HEADERS})

# Every target gets the same Qt modules' compile definitions as the precompiled header,
# which is what lets it reuse that header.
function(qb_use_pch target)
  target_link_libraries(${target} PRIVATE qb_options)
  target_compile_definitions(${target} PRIVATE QT_CORE_LIB QT_GUI_LIB QT_WIDGETS_LIB)
  target_include_directories(${target} PRIVATE
    $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
  target_precompile_headers(${target} REUSE_FROM qb_pch)
endfunction()

# qb_add_library(name SOURCES ... DEPENDS ...): one static library per source folder.
function(qb_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  qb_use_pch(${name})
endfunction()
