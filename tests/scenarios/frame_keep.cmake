# In a window (Xvfb when there is no display), every built screen's kept frames equal full drawings.
add_test(NAME scenario.frame_keep
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/frame_keep.sh" "$<TARGET_FILE:drovik2>")
set_tests_properties(scenario.frame_keep PROPERTIES ENVIRONMENT "DROVIK_CONTENT=${CMAKE_SOURCE_DIR}/content"
  TIMEOUT 400)
