# A new profile's first race played on the HUD with scripted taps: tutorial, booster, revive offer,
# result window and the way back to the map, each seen in the trace.
add_test(NAME scenario.hud_first_race
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/hud_first_race.sh" "$<TARGET_FILE:drovik2>"
          "${CMAKE_CURRENT_LIST_DIR}/hud_first_race.txt")
set_tests_properties(scenario.hud_first_race PROPERTIES ENVIRONMENT "ENGINE_CONTENT=${CMAKE_SOURCE_DIR}/content")
