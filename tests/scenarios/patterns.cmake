# The authored track passes the pattern tool's checks and content/levels holds it as authored.
add_test(NAME scenario.pattern_check
  COMMAND "$<TARGET_FILE:drovik_pattern_export>" --check "${CMAKE_SOURCE_DIR}/content/levels")
set_tests_properties(scenario.pattern_check PROPERTIES TIMEOUT 60)
