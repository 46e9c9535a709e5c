# The cross-promotion overlay's test scene (development mode): from the sample documents and
# pictures it plays the overlay to its banner with the downloaded icon and banner shown, headless
# and in a window; without --dev the scene can't be opened.
add_test(NAME scenario.cross_promo
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/cross_promo.sh" "$<TARGET_FILE:drovik2>" "${CMAKE_CURRENT_LIST_DIR}")
set_tests_properties(scenario.cross_promo PROPERTIES TIMEOUT 180)
