# A saved game that can't be read is set aside and the readable rows played on; one that can't be
# written is played in memory and left as it was. Each says so in one line and a message.
add_test(NAME scenario.saved_game_faults
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/saved_game_faults.sh" "$<TARGET_FILE:drovik2>"
          "${CMAKE_CURRENT_LIST_DIR}/../input/first-start.txt")
set_tests_properties(scenario.saved_game_faults PROPERTIES ENVIRONMENT "DROVIK_CONTENT=${CMAKE_SOURCE_DIR}/content")
