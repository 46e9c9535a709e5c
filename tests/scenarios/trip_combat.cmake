# The real race "Trip" played headless from scripted input: the car fires and jumps through the
# first location, every suit skill fires, boosters drop and are taken, the car is wrecked and the
# helicopter brings it back for Bob, enemies of several kinds die, the main boss's first phase
# plays out and the location's boss dies. Two runs with one seed give the same fight.
add_test(NAME scenario.trip_combat
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/trip_combat.sh" "$<TARGET_FILE:drovik2>")
set_tests_properties(scenario.trip_combat PROPERTIES TIMEOUT 240)
