# The quit signals save the game, one game runs per data folder, and bad command lines say why.
add_test(NAME scenario.quit_and_options
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/quit_and_options.sh" "$<TARGET_FILE:drovik2>")
