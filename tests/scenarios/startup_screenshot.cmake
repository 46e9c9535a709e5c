# In a window (Xvfb when there is no display), the logo scene and the tap screen draw their art.
add_test(NAME scenario.startup_screenshots
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/startup_screenshot.sh" "$<TARGET_FILE:drovik2>")
set_tests_properties(scenario.startup_screenshots PROPERTIES ENVIRONMENT "ENGINE_CONTENT=${CMAKE_SOURCE_DIR}/content")
