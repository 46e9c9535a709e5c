# The game over a copy of content/ with one file of each kind missing or broken in turn: it starts,
# goes through the start-up chain, and says what it couldn't use.
add_test(NAME scenario.content_faults
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/content_faults.sh" "$<TARGET_FILE:drovik2>"
          "${CMAKE_SOURCE_DIR}/content" "${CMAKE_CURRENT_LIST_DIR}/../input/first-start.txt")
set_tests_properties(scenario.content_faults PROPERTIES TIMEOUT 600)
