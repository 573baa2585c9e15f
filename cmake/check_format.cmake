# Run by the SourceFormat test: cmake -DQB_ROOT=<checkout> -DQB_CLANG_FORMAT=<program> -P this.
# Every C++ file is already in the form .clang-format gives it; a file that is not fails
# the test with clang-format's own report of the lines that differ. Only clang-format 14
# is asked, since other versions lay out the same rules differently.
cmake_minimum_required(VERSION 3.25)

if(NOT QB_CLANG_FORMAT)
  message(FATAL_ERROR "clang-format 14 was not found: scripts/install-deps.sh test installs it")
endif()
execute_process(COMMAND "${QB_CLANG_FORMAT}" --version OUTPUT_VARIABLE version)
if(NOT version MATCHES "version 14\\.")
  message(FATAL_ERROR "${QB_CLANG_FORMAT} is not clang-format 14: ${version}")
endif()

set(files)
foreach(folder src tests bench fuzz tools)
  file(GLOB_RECURSE found "${QB_ROOT}/${folder}/*.h" "${QB_ROOT}/${folder}/*.cpp")
  list(APPEND files ${found})
endforeach()
list(SORT files)
execute_process(COMMAND "${QB_CLANG_FORMAT}" --dry-run -Werror ${files}
  WORKING_DIRECTORY "${QB_ROOT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Some files are not formatted: run clang-format -i on them")
endif()
list(LENGTH files count)
message(STATUS "${count} files are formatted")
