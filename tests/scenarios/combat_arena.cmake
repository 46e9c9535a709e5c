# The combat arena (a development scene) runs headless: the stand-in car's rockets kill the enemies
# of every kind, their guns hit back, and the suit skills fire.
add_test(NAME scenario.combat_arena
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/combat_arena.sh" "$<TARGET_FILE:drovik2>")
set_tests_properties(scenario.combat_arena PROPERTIES TIMEOUT 120)
