# Every built screen and the first race with each layout pass checked against a full layout.
add_test(NAME scenario.ui_layout_check
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/ui_layout_check.sh" "$<TARGET_FILE:drovik2>"
          "${CMAKE_CURRENT_LIST_DIR}/../input/hud-first-race.txt")
set_tests_properties(scenario.ui_layout_check PROPERTIES ENVIRONMENT "DROVIK_CONTENT=${CMAKE_SOURCE_DIR}/content"
  TIMEOUT 300)
