# Unity builds: each target's sources compile in batches, one translation unit a batch that
# includes its files in turn, so the headers are read once a batch instead of once a file.
#
# Files of a batch share one scope, so two files never share a batch when both declare the
# same name at file scope (static functions, anonymous-namespace names, constants, types,
# macros): a name found twice would otherwise be a redefinition or, for functions, a silent
# overload. The names are read from the lines that start in column 0 (every file-scope
# declaration here does). A file-scope using-directive would open its namespace to the files
# after it, so a file with one comes last in its batch, and a batch holds at most one such
# file. Generated sources, and those marked SKIP_UNITY_BUILD_INCLUSION, compile alone.
#
# A batch holds files of at most VUR_UNITY_BATCH weight. A file weighs 1, plus 1 for each
# table class it registers (DB_REGISTER_TABLE, db/DB_CTableRegistry.h): a registration
# compiles the whole generic table for its record type, about as much as another file, so
# the files that register many tables get batches of their own rather than making one batch
# take several times as long as the rest (the build waits for its slowest batch).
#
# VUR_UNITY=OFF compiles every file alone.
option(VUR_UNITY "Compile each target's sources in batches (unity build)" ON)
set(VUR_UNITY_BATCH 8 CACHE STRING "Most weight (files, and table classes registered) in one unity batch")

# _vur_file_names(FILE OUT): the names FILE declares at file scope; "using namespace" stands
# for a file-scope using-directive.
function(_vur_file_names file out)
  set(id "[A-Za-z_][A-Za-z0-9_]*")
  file(STRINGS ${file} lines REGEX "^([A-Za-z_]|}[ \t]*[A-Za-z_]|#[ \t]*define)")
  set(names)
  foreach(l IN LISTS lines)
    if(l MATCHES "^using[ \t]+namespace[ \t]")
      list(APPEND names "using namespace")
    elseif(l MATCHES "^#[ \t]*define[ \t]+(${id})")
      list(APPEND names ${CMAKE_MATCH_1})
    elseif(l MATCHES "^}[ \t]*(${id})[ \t]*[[={;]")
      # The object of an unnamed struct: "} kRows[] = {".
      list(APPEND names ${CMAKE_MATCH_1})
    elseif(l MATCHES "^(namespace|template|extern|return|typename|static_assert)[^A-Za-z0-9_]"
           OR l MATCHES "^${id}[ \t]*\\("
           OR l MATCHES "^(struct|class|union|enum)[ \t]+${id}[ \t]*;")
      # Namespaces, template heads, macro calls, forward declarations.
    elseif(l MATCHES "^(struct|class|union|enum|enum[ \t]+class|enum[ \t]+struct)[ \t]+(${id})")
      list(APPEND names ${CMAKE_MATCH_2})
    elseif(l MATCHES "^(using[ \t]+(${id})[ \t]*=|typedef[^;]*[^A-Za-z0-9_](${id})[ \t]*;)")
      # An alias may be declared again as the same type: NAME=HASH of its line.
      set(n ${CMAKE_MATCH_2}${CMAKE_MATCH_3})
      string(REGEX REPLACE "[ \t]+" " " norm "${l}")
      string(MD5 h "${norm}")
      list(APPEND names "${n}=${h}")
    elseif(NOT l MATCHES "operator" AND l MATCHES "^([^(={[;]*[^(={[;:A-Za-z0-9_])(${id})[ \t]*([(={[;]|$)")
      # A function or object: the last name before its parameters or initialiser, unless
      # qualified (a member or a name of another namespace) or an operator.
      set(n ${CMAKE_MATCH_2})
      if(NOT n MATCHES "^(const|constexpr|static|inline|struct|class|enum|unsigned|signed|long|int|void|char|bool|double|float)$")
        list(APPEND names ${n})
      endif()
    endif()
  endforeach()
  # The enumerators of an unscoped enum, which may take several lines.
  file(READ ${file} text)
  string(REPLACE ";" "`" text "${text}")  # not a list separator
  string(REGEX MATCHALL "\nenum[ \t]+[^{`]*{[^}]*}" enums "\n${text}")
  foreach(e IN LISTS enums)
    if(e MATCHES "^\nenum[ \t]+(class|struct)[^A-Za-z0-9_]")
      continue()
    endif()
    string(REGEX REPLACE "//[^\n]*" "" e "${e}")
    string(REGEX REPLACE "^[^{]*{" "," e "${e}")
    string(REGEX MATCHALL ",[ \t\n]*${id}" items "${e}")
    foreach(i IN LISTS items)
      string(REGEX REPLACE "^,[ \t\n]*" "" i "${i}")
      list(APPEND names ${i})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# _vur_file_weight(FILE OUT): FILE's weight in a batch (see above).
function(_vur_file_weight file out)
  file(STRINGS ${file} tables REGEX "^DB_REGISTER_(LOCAL_)?TABLE\\(")
  list(LENGTH tables n)
  math(EXPR w "1 + ${n}")
  set(${out} ${w} PARENT_SCOPE)
endfunction()

# vur_unity(TARGET): puts TARGET's sources in batches (call it once the target has all its
# sources). Batch names carry the target's name, so a source shared with another target
# never joins a batch of the wrong target.
function(vur_unity target)
  if(NOT VUR_UNITY)
    return()
  endif()
  get_target_property(srcs ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  # A batch includes its files in the order of the target's sources: the files with a
  # using-directive move to the end.
  set(files)
  set(first)
  set(last)
  set(using_files)
  foreach(s IN LISTS srcs)
    cmake_path(ABSOLUTE_PATH s BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE f)
    get_source_file_property(gen ${f} TARGET_DIRECTORY ${target} GENERATED)
    get_source_file_property(alone ${f} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
    if(NOT f MATCHES "\\.(cpp|cc|cxx)$" OR gen OR alone OR NOT EXISTS ${f})
      list(APPEND first ${s})
      continue()
    endif()
    _vur_file_names(${f} names_of_${f})
    _vur_file_weight(${f} weight_of_${f})
    if("using namespace" IN_LIST names_of_${f})
      list(APPEND last ${s})
      list(APPEND using_files ${f})
    else()
      list(APPEND first ${s})
      list(APPEND files ${f})
    endif()
  endforeach()
  list(APPEND files ${using_files})
  list(LENGTH files n)
  if(n LESS 2)
    return()
  endif()
  if(last)
    set_property(TARGET ${target} PROPERTY SOURCES ${first} ${last})
  endif()
  # First fit: each file joins the first batch with room for its weight and none of its
  # names; a file heavier than a batch has one of its own.
  set(batches)
  foreach(f IN LISTS files)
    set(names ${names_of_${f}})
    set(pick "")
    foreach(b IN LISTS batches)
      math(EXPR after "${weight_${b}} + ${weight_of_${f}}")
      if(after GREATER VUR_UNITY_BATCH)
        continue()
      endif()
      # A name clashes when the batch declares it already, unless both are the same alias.
      set(clash OFF)
      foreach(e IN LISTS names)
        string(REGEX REPLACE "=.*" "" name "${e}")
        if(name IN_LIST declared_${b} AND NOT (e MATCHES "=" AND e IN_LIST names_${b}))
          set(clash ON)
          break()
        endif()
      endforeach()
      if(NOT clash)
        set(pick ${b})
        break()
      endif()
    endforeach()
    if(pick STREQUAL "")
      list(LENGTH batches pick)
      math(EXPR pick "${pick} + 1")
      list(APPEND batches ${pick})
      set(batch_${pick})
      set(names_${pick})
      set(declared_${pick})
      set(weight_${pick} 0)
    endif()
    list(APPEND batch_${pick} ${f})
    math(EXPR weight_${pick} "${weight_${pick}} + ${weight_of_${f}}")
    list(APPEND names_${pick} ${names})
    list(TRANSFORM names REPLACE "=.*" "")
    list(APPEND declared_${pick} ${names})
  endforeach()
  foreach(b IN LISTS batches)
    set_source_files_properties(${batch_${b}} TARGET_DIRECTORY ${target}
                                PROPERTIES UNITY_GROUP ${target}.${b})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC takes an included source for a header and warns of its anonymous-namespace bases
  # (a test fixture's, say) as if another translation unit could see them.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()
