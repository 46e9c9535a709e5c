# A new profile's first race played in the real race scene with scripted presses: the comic's play
# button, the jump and shooting lessons, the pause panel's way to the map; on the second day the
# booster menu sells a magnet once, the car is wrecked, the revive refused, Bob dies and the result
# window leads to the map with the race's coins banked once. Each step is seen in the trace.
add_test(NAME scenario.hud_real_first_race
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/hud_real_first_race.sh" "$<TARGET_FILE:drovik2>"
          "${CMAKE_CURRENT_LIST_DIR}/../input/hud-first-race.txt"
          "${CMAKE_CURRENT_LIST_DIR}/../input/hud-second-race.txt")
set_tests_properties(scenario.hud_real_first_race PROPERTIES ENVIRONMENT "DROVIK_CONTENT=${CMAKE_SOURCE_DIR}/content")
