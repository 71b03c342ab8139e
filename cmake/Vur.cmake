# Warnings and sanitizers for our own code.
set(VUR_WARNINGS -Wall -Wextra -Werror)
# GCC 12 reports std::string concatenation in optimised builds as overlapping copies
# (a false positive of its -Wrestrict inside libstdc++).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND VUR_WARNINGS -Wno-restrict)
endif()
if(VUR_SANITIZE AND VUR_FUZZ)
  # One build for the tests and the fuzz targets: every library carries the fuzzer's coverage
  # hooks, which do nothing in a process that is not a fuzz target. The tests' own code,
  # which no fuzz target runs, compiles without them (they cost about a third of a sanitized
  # file's compile).
  set(VUR_SAN_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  set(VUR_SAN_TEST_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
elseif(VUR_SANITIZE)
  set(VUR_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  set(VUR_SAN_TEST_FLAGS ${VUR_SAN_FLAGS})
elseif(VUR_FUZZ)
  set(VUR_SAN_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  set(VUR_SAN_TEST_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer)
else()
  set(VUR_SAN_FLAGS)
  set(VUR_SAN_TEST_FLAGS)
endif()

# Everything links with lld (scripts/deps installs it): it links the sanitizer build's
# libraries in about a fifth of the system linker's time, and the build waits on them.
find_program(VUR_LLD NAMES ld.lld)
if(VUR_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# vur_flags(TARGET [TEST]): our warnings and sanitizers for TARGET (TEST: a test or tool
# executable, whose own code no fuzz target runs); its sources compile in unity batches
# (cmake/Unity.cmake), laid out at the end of the folder, once it has all its sources.
function(vur_flags target)
  set(san ${VUR_SAN_FLAGS})
  if("TEST" IN_LIST ARGN)
    set(san ${VUR_SAN_TEST_FLAGS})
  endif()
  target_compile_options(${target} PRIVATE ${VUR_WARNINGS} ${san})
  target_link_options(${target} PRIVATE ${san})
  # A deferred call reads its arguments when it runs: the target's name goes in now.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL vur_unity [[${target}]])")
endfunction()

# Precompiled headers (clang). Every unity batch of a target reads the headers its files
# share again (a sanitized test batch spends seconds on gtest, the standard library and the
# database's table headers before its own code): a fresh build reads them once a target
# instead, from a precompiled header. The test executables share one (their compile flags
# are the same); the two largest libraries have their own (a library's flags name it).
# Under a compiler cache they stay off: the cache already skips whatever did not change, and
# it takes no compile that reads a precompiled header, whose bytes change with every build
# of it. g++ builds go without: g++ reports false overflows in the standard library's
# inlined string copies as ours when the library comes from a precompiled header.
if(CMAKE_CXX_COMPILER_LAUNCHER OR NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(vur_pch_default OFF)
else()
  set(vur_pch_default ON)
endif()
option(VUR_PCH "Precompiled headers for the tests and the largest libraries (clang)" ${vur_pch_default})
# CMake marks a precompiled header as a system header, which would silence every warning of
# our own headers in it (and of all they include): they stay headers of ours, warned of as
# where they are included plainly.
set(CMAKE_PCH_PROLOGUE "")
set(VUR_PCH_STD <algorithm> <cmath> <cstring> <functional> <map> <memory> <set> <string> <vector>)
set(VUR_PCH_db ${VUR_PCH_STD}
    db/DB_CTableRegistry.h db/CDBDoc.h db/CUnitCtrl.h db/CClassStor.h db/CClassMemb.h db/CClassPont.h
    db/DB_CStore.h db/DB_CDataBase.h)
set(VUR_PCH_vur_cmd ${VUR_PCH_STD}
    common/CmdText.h common/CmdModel.h common/CCmdWrite.h res/resource.h afx/AfxMessageBox.h
    afx/CDataExchange.h ui/CDlgUtil.h db/CDBDoc.h db/CUnitCtrl.h db/CClassMemb.h db/CClassStor.h)
set(VUR_PCH_TESTS <gtest/gtest.h> ${VUR_PCH_STD} <filesystem> <sstream>
    afx/AfxMessageBox.h afx/AfxScript.h afx/CUserDriver.h db/CDBDoc.h db/DB_CDataBase.h db/DB_CStore.h
    db/CClassMemb.h db/CClassPont.h db/CClassStor.h db/MembType.h)

# vur_pch(TARGET HEADERS...): TARGET's files compile with HEADERS precompiled (a header
# under platform/ or the source root named from there, or <a system header>).
function(vur_pch target)
  if(NOT VUR_PCH OR NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  set(headers)
  foreach(h IN LISTS ARGN)
    if(h MATCHES "^<")
      list(APPEND headers ${h})
    elseif(EXISTS ${PROJECT_SOURCE_DIR}/platform/${h})
      list(APPEND headers ${PROJECT_SOURCE_DIR}/platform/${h})
    elseif(EXISTS ${PROJECT_SOURCE_DIR}/${h})
      list(APPEND headers ${PROJECT_SOURCE_DIR}/${h})
    else()
      message(FATAL_ERROR "precompiled header of ${target}: ${h} is missing")
    endif()
  endforeach()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# vur_library(NAME DIR DEPS...): a shared library of every .cpp in DIR; a DIR without one
# stops the configure.
function(vur_library name dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    message(FATAL_ERROR "library ${name}: no source files in ${dir}")
  endif()
  add_library(${name} SHARED ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/platform ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
  vur_flags(${name})
  if(DEFINED VUR_PCH_${name})
    vur_pch(${name} ${VUR_PCH_${name}})
  endif()
endfunction()

# vur_tests(NAME DIR DEPS...): one GoogleTest executable of every .cpp in DIR, run by ctest
# as shards (see vur_test_shards); a DIR without one stops the configure.
function(vur_tests name dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    message(FATAL_ERROR "tests ${name}: no source files in ${dir}")
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  vur_flags(${name} TEST)
  # The first test executable of a folder compiles the tests' precompiled header; the others
  # read that one.
  if(VUR_PCH AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    if(DEFINED VUR_TEST_PCH_FROM)
      target_precompile_headers(${name} REUSE_FROM ${VUR_TEST_PCH_FROM})
    else()
      vur_pch(${name} ${VUR_PCH_TESTS})
      set(VUR_TEST_PCH_FROM ${name} PARENT_SCOPE)
    endif()
  endif()
  vur_test_shards(${name} ${srcs})
endfunction()

# vur_test_shards(NAME SOURCES...): ctest runs test executable NAME as tests NAME.shard.I,
# each one process running every K-th case (GoogleTest's sharding), K chosen for about
# VUR_TEST_SHARD cases a shard from the TEST lines of SOURCES. The shards together run every
# case whatever K is; a shard's output names each failed case, and each case's result is
# written to test-results/NAME.shard.I.xml in the build folder. (A process a case would spend
# most of its time starting: a sanitized process takes seconds to load the libraries.)
# An executable whose cases are long (sweeps over every window) sets VUR_TEST_SHARD_NAME
# lower, so that its long cases land in shards of their own and run side by side.
set(VUR_TEST_SHARD 40 CACHE STRING "About how many test cases one ctest process runs")
function(vur_test_shards name)
  set(per ${VUR_TEST_SHARD})
  if(DEFINED VUR_TEST_SHARD_${name})
    set(per ${VUR_TEST_SHARD_${name}})
  endif()
  set(cases 0)
  foreach(f IN LISTS ARGN)
    file(STRINGS ${f} lines REGEX "^ *(TYPED_)?TEST(_F|_P)?\\(")
    list(LENGTH lines n)
    math(EXPR cases "${cases} + ${n}")
  endforeach()
  math(EXPR shards "(${cases} + ${per} - 1) / ${per}")
  if(shards LESS 1)
    set(shards 1)
  endif()
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-results)
  math(EXPR last "${shards} - 1")
  foreach(i RANGE ${last})
    set(test ${name}.shard.${i})
    add_test(NAME ${test}
             COMMAND ${name} --gtest_output=xml:${CMAKE_BINARY_DIR}/test-results/${test}.xml)
    set_tests_properties(${test} PROPERTIES TIMEOUT 900
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}")
  endforeach()
endfunction()

# vur_resources(TARGET RC HEADER): compiles a resource script into a template table
# linked into TARGET; the table registers itself with the resource chain under TARGET's name.
# The table compiles in an object library of its own that links nothing: a custom command
# of TARGET itself would wait for every library TARGET links, and every compile of TARGET
# (and of whatever links TARGET) for that command, so nothing of TARGET could start before
# the libraries beneath it were built and linked.
function(vur_resources target rc header)
  get_filename_component(base ${rc} NAME_WE)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_${base}_res.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND rcgen ${rc} ${header} ${out} ${target}
    DEPENDS rcgen ${rc} ${header}
    COMMENT "Compiling resources ${rc}")
  add_library(${target}_${base}_res OBJECT ${out})
  target_include_directories(${target}_${base}_res PRIVATE ${PROJECT_SOURCE_DIR}/platform)
  vur_flags(${target}_${base}_res)
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:${target}_${base}_res>)
endfunction()
