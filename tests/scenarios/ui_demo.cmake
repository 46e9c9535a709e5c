# The UI demo screen driven headless by an input script; its clicks are checked in the trace.
add_test(NAME scenario.ui_demo
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/ui_demo.sh" "$<TARGET_FILE:drovik2>" "${CMAKE_CURRENT_LIST_DIR}/ui_demo_input.txt")
