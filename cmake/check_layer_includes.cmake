# Run by the LayerOrder test: cmake -DQB_SOURCE_DIR=<src> -DQB_LAYER_ORDER=<file> -P this.
# A file belongs to the library whose folder holds it most closely; it may include its
# own library's headers and those of the libraries its library reaches through DEPENDS.
# Anything else under src/ (a library above it, the program's folder) is a fault.
# Includes that name no file under src/ (Qt, the system, moc output) are not ours to judge.
cmake_minimum_required(VERSION 3.25)

include("${QB_LAYER_ORDER}")

# Sets `result` to the library owning `path` (relative to src/), or to "" when none does.
function(owner_of path)
  set(best "")
  set(best_length -1)
  foreach(library IN LISTS QB_LAYER_LIBRARIES)
    set(folder "${QB_LAYER_FOLDER_${library}}")
    string(LENGTH "${folder}" length)
    string(FIND "${path}" "${folder}/" position)
    if(position EQUAL 0 AND length GREATER best_length)
      set(best ${library})
      set(best_length ${length})
    endif()
  endforeach()
  set(result "${best}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${QB_SOURCE_DIR}" "${QB_SOURCE_DIR}/*.h" "${QB_SOURCE_DIR}/*.cpp")
list(SORT sources)
file(REAL_PATH "${QB_SOURCE_DIR}" root)
set(faults 0)
foreach(source IN LISTS sources)
  owner_of("${source}")
  set(owner "${result}")
  if(owner STREQUAL "")
    continue() # the program itself sits on top and may include anything
  endif()
  get_filename_component(source_folder "${source}" DIRECTORY)
  file(STRINGS "${QB_SOURCE_DIR}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
    # The compiler looks beside the including file first, then in src/.
    if(EXISTS "${QB_SOURCE_DIR}/${source_folder}/${included}")
      file(REAL_PATH "${QB_SOURCE_DIR}/${source_folder}/${included}" target)
    elseif(EXISTS "${QB_SOURCE_DIR}/${included}")
      file(REAL_PATH "${QB_SOURCE_DIR}/${included}" target)
    else()
      continue()
    endif()
    file(RELATIVE_PATH target "${root}" "${target}")
    owner_of("${target}")
    set(target_owner "${result}")
    if(target_owner STREQUAL owner OR target_owner IN_LIST QB_LAYER_REACHES_${owner})
      continue()
    endif()
    if(target_owner STREQUAL "")
      set(target_owner "no library")
    endif()
    message(SEND_ERROR "src/${source}: includes \"${included}\" from ${target_owner}, "
      "which ${owner} does not depend on")
    math(EXPR faults "${faults} + 1")
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) point up the layer order")
endif()
list(LENGTH sources count)
message(STATUS "${count} files include only their own library and the ones below it")
