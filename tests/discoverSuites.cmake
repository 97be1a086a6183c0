# Run by ctest (from each test program's include file) when the program is newer than its list:
# writes the program's ctest tests into <out>. With groups 0, one test per GoogleTest suite,
# "<program>.<suite>", running the program with --gtest_filter=<suite>.*. With groups N, the
# suites are dealt into at most N tests "<program>.part<k>of<n>" (and no more than one per 20
# cases) of about the same number of cases, each labelled with its suites' names
# (ctest -L <suite> finds it).
function(qv_write_suite_tests program executable workdir timeout groups out)
  execute_process(COMMAND ${executable} --gtest_list_tests
                  WORKING_DIRECTORY ${workdir}
                  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 120)
  if(NOT result EQUAL 0)
    # A test that shows the failure, rather than a silently empty program.
    file(WRITE ${out} "add_test([==[${program}.list]==] [==[${executable}]==] --gtest_list_tests)\n")
    return()
  endif()
  # Suite lines start in the first column and end with '.', perhaps followed by a "# TypeParam"
  # note; their cases follow, indented.
  set(suites "")
  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      set(suite ${CMAKE_MATCH_1})
      list(APPEND suites ${suite})
      set(cases_${suite} 0)
    elseif(line MATCHES "^  [^ ]" AND suite)
      math(EXPR cases_${suite} "${cases_${suite}} + 1")
    endif()
  endforeach()

  set(script "")
  macro(qv_add name filter cost labels)
    string(APPEND script
      "add_test([==[${name}]==] [==[${executable}]==] [==[--gtest_filter=${filter}]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${workdir}]==]"
      " TIMEOUT ${timeout} COST ${cost} LABELS [==[${labels}]==])\n")
  endmacro()
  list(LENGTH suites count)
  if(groups EQUAL 0 OR count EQUAL 0)
    foreach(suite IN LISTS suites)
      qv_add(${program}.${suite} "${suite}.*" ${cases_${suite}} "${program};${suite}")
    endforeach()
  else()
    # A window for every 20 cases at least: a small program stays one process.
    set(total 0)
    foreach(suite IN LISTS suites)
      math(EXPR total "${total} + ${cases_${suite}}")
    endforeach()
    math(EXPR most "(${total} + 19) / 20")
    foreach(limit ${count} ${most})
      if(limit LESS groups)
        set(groups ${limit})
      endif()
    endforeach()
    math(EXPR last "${groups} - 1")
    foreach(g RANGE ${last})
      set(filter_${g} "")
      set(labels_${g} ${program})
      set(cases_in_${g} 0)
    endforeach()
    # Each suite to the group with the fewest cases so far.
    foreach(suite IN LISTS suites)
      set(best 0)
      foreach(g RANGE ${last})
        if(cases_in_${g} LESS cases_in_${best})
          set(best ${g})
        endif()
      endforeach()
      if(filter_${best})
        string(APPEND filter_${best} ":")
      endif()
      string(APPEND filter_${best} "${suite}.*")
      list(APPEND labels_${best} ${suite})
      math(EXPR cases_in_${best} "${cases_in_${best}} + ${cases_${suite}}")
    endforeach()
    foreach(g RANGE ${last})
      math(EXPR k "${g} + 1")
      qv_add(${program}.part${k}of${groups} "${filter_${g}}" ${cases_in_${g}} "${labels_${g}}")
    endforeach()
  endif()
  file(WRITE ${out}.tmp "${script}")
  file(RENAME ${out}.tmp ${out})
endfunction()
