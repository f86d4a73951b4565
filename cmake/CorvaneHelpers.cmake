# corvane_add_qtest(<name> SOURCES <files...> LIBS <targets...>)
# One Qt Test executable registered with CTest, run headless.
function(corvane_add_qtest name)
  cmake_parse_arguments(T "XVFB" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test corvane_testsupport ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=corvane.*.debug=false"
    TIMEOUT 300)
endfunction()

# corvane_add_bench(<name> SOURCES <files...> LIBS <targets...>): a Google Benchmark program, not run by ctest.
function(corvane_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${B_LIBS})
endfunction()
