# UiDemo in a window under Xvfb, driven by the input script: its screenshot shows the screen as laid out.
add_test(NAME scenario.ui_demo_screenshot
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/ui_demo_screenshot.sh" "$<TARGET_FILE:drovik2>" "${CMAKE_CURRENT_LIST_DIR}/ui_demo_input.txt")
set_tests_properties(scenario.ui_demo_screenshot PROPERTIES TIMEOUT 120)
