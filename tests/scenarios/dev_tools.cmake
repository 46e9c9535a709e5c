# Development mode's tools: the test menu walks into each test scene and back to the map; F12 on the
# map opens the debug panel and its custom button the cheat menu, which opens the test menu; without
# --dev none of it can be reached. The windowed run shows the cheat menu over the map and the test menu.
add_test(NAME scenario.dev_tools
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/dev_tools.sh" "$<TARGET_FILE:drovik2>" "${CMAKE_CURRENT_LIST_DIR}")
set_tests_properties(scenario.dev_tools PROPERTIES TIMEOUT 180)
add_test(NAME scenario.dev_tools_screenshot
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/dev_tools_screenshot.sh" "$<TARGET_FILE:drovik2>" "${CMAKE_CURRENT_LIST_DIR}")
set_tests_properties(scenario.dev_tools_screenshot PROPERTIES TIMEOUT 180)
