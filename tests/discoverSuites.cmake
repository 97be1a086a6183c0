# Run by ctest (from each test program's include file) when the program is newer than its list:
# writes one ctest test per GoogleTest suite of the program, "<program>.<suite>", which runs the
# program with --gtest_filter=<suite>.*.
function(qv_write_suite_tests program executable workdir timeout out)
  execute_process(COMMAND ${executable} --gtest_list_tests
                  WORKING_DIRECTORY ${workdir}
                  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 120)
  set(script "")
  if(NOT result EQUAL 0)
    # A test that shows the failure, rather than a silently empty program.
    string(APPEND script "add_test([==[${program}.list]==] [==[${executable}]==] --gtest_list_tests)\n")
    file(WRITE ${out} "${script}")
    return()
  endif()
  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line IN LISTS lines)
    # Suite lines start in the first column and end with '.', then perhaps a "# TypeParam" note.
    if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      set(suite ${CMAKE_MATCH_1})
      string(APPEND script
        "add_test([==[${program}.${suite}]==] [==[${executable}]==] [==[--gtest_filter=${suite}.*]==])\n"
        "set_tests_properties([==[${program}.${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${workdir}]==]"
        " TIMEOUT ${timeout} LABELS [==[${program}]==])\n")
    endif()
  endforeach()
  file(WRITE ${out}.tmp "${script}")
  file(RENAME ${out}.tmp ${out})
endfunction()
