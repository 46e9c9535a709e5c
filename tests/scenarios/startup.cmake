# The start-up chain on a new profile goes through the intro comic to the first race; the second
# start on the same profile ends in the menu.
add_test(NAME scenario.startup
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/startup.sh" "$<TARGET_FILE:drovik2>"
          "${CMAKE_CURRENT_LIST_DIR}/../input/first-start.txt")
set_tests_properties(scenario.startup PROPERTIES ENVIRONMENT "ENGINE_CONTENT=${CMAKE_SOURCE_DIR}/content")
