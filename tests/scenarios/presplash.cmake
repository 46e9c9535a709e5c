# A new profile passes the age gate and the consent window by scripted drags and taps, goes on
# through the start-up chain, and a second start passes the start-up scene without asking.
add_test(NAME scenario.presplash
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/presplash.sh" "$<TARGET_FILE:drovik2>"
          "${CMAKE_CURRENT_LIST_DIR}/../input/presplash.txt")
set_tests_properties(scenario.presplash PROPERTIES ENVIRONMENT "ENGINE_CONTENT=${CMAKE_SOURCE_DIR}/content")
