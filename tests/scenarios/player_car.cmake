# Each of the five cars plays the scripted car test headless: it drives, jumps and fires, is
# destroyed, Bob runs on foot, the helicopter brings the car back and he drives on.
add_test(NAME scenario.player_car
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/player_car.sh" "$<TARGET_FILE:drovik2>")
set_tests_properties(scenario.player_car PROPERTIES TIMEOUT 120)
