# GameMan and the hidden-object game played headless on one profile; the saved records are checked.
add_test(NAME scenario.minigames
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/minigames.sh" "$<TARGET_FILE:drovik2>" "${CMAKE_CURRENT_LIST_DIR}")
