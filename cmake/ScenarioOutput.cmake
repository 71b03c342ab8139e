# cmake -DEXE=cmdhost "-DSCN=A.scn|B.scn..." "-DOUT=A.out|B.out..." [-DARGS=-v] [-DFAILS=ON]
#       -P ScenarioOutput.cmake
# Runs EXE [ARGS] A.scn B.scn... (each file on a fresh host) and fails unless it prints
# exactly the texts of A.out, B.out... one after another (each scenario's path written as
# its file name, so that the text holds on every machine), writes nothing to stderr (no
# sanitizer report), and exits 0 - or, with FAILS, 1 or 2. When the text differs, each file
# runs again alone and each one that prints another text than its own has it written to
# NAME.got beside the build's tests, and shown as a unified diff against its own where
# `diff` is at hand.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" scns "${SCN}")
string(REPLACE "|" ";" outs "${OUT}")
set(cmd ${EXE})
if(ARGS)
  list(APPEND cmd ${ARGS})
endif()

# run(OUTVAR RCVAR ERRVAR FILES...): the output of EXE [ARGS] FILES, each path written as its
# file name.
function(run out_var rc_var err_var)
  execute_process(COMMAND ${cmd} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  foreach(f IN LISTS ARGN)
    get_filename_component(name ${f} NAME)
    string(REPLACE "${f}" "${name}" out "${out}")
  endforeach()
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${rc_var} "${rc}" PARENT_SCOPE)
  set(${err_var} "${err}" PARENT_SCOPE)
endfunction()

run(out rc err ${scns})
set(want "")
foreach(o IN LISTS outs)
  file(READ ${o} text)
  string(APPEND want "${text}")
endforeach()
if(FAILS)
  set(ok_rc "1;2")
else()
  set(ok_rc "0")
endif()
if(NOT rc IN_LIST ok_rc)
  message(FATAL_ERROR "exit code ${rc}\n${out}${err}")
endif()
if(NOT err STREQUAL "")
  message(FATAL_ERROR "stderr:\n${err}")
endif()
if(NOT out STREQUAL want)
  set(differ "")
  foreach(f o IN ZIP_LISTS scns outs)
    run(got rc err ${f})
    file(READ ${o} text)
    if(NOT got STREQUAL text)
      get_filename_component(name ${f} NAME)
      set(got_file ${CMAKE_CURRENT_BINARY_DIR}/${name}.got)
      file(WRITE ${got_file} "${got}")
      # The lines that differ where diff is at hand, else the whole text.
      set(shown "${got}")
      find_program(DIFF_EXE diff)
      if(DIFF_EXE)
        execute_process(COMMAND ${DIFF_EXE} -u ${o} ${got_file} OUTPUT_VARIABLE shown)
      endif()
      string(APPEND differ "${name}: its output differs from ${o}; it is in ${got_file}:\n${shown}\n")
    endif()
  endforeach()
  if(differ STREQUAL "")
    set(differ "each file alone prints its text, together they print:\n${out}")
  endif()
  message(FATAL_ERROR "${differ}")
endif()
