# Read by CTest once the core suite's tests are discovered: the suites that hold for any content
# set get the label any_set beside quick. (A discovered test's PROPERTIES cannot carry a list of
# labels, so the list of those tests, core_any_set_tests, gets them here.)
if(core_any_set_tests)
    set_tests_properties(${core_any_set_tests} PROPERTIES LABELS "quick;any_set")
endif()
