# The gallery opens in a window (under Xvfb when there is no display) and its screenshot is a PNG of
# the window's size with plenty of distinct colours.
add_test(NAME scenario.gallery_screenshot
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/gallery_screenshot.sh" "$<TARGET_FILE:drovik2>")
set_tests_properties(scenario.gallery_screenshot PROPERTIES TIMEOUT 120)
