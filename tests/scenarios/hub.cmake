# The menu hub toured headless on a profile back from its first race.
add_test(NAME scenario.hub
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/hub.sh" "$<TARGET_FILE:drovik2>"
          "${CMAKE_CURRENT_LIST_DIR}/../input/first-start.txt" "${CMAKE_CURRENT_LIST_DIR}/../input/hub-tour.txt")
set_tests_properties(scenario.hub PROPERTIES ENVIRONMENT "ENGINE_CONTENT=${CMAKE_SOURCE_DIR}/content")
