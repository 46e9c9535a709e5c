# The physics demo runs headless with the rig driving; in a window (under Xvfb when there is no
# display) its screenshot shows the physics overlay: the ground line and the pickups' circles.
add_test(NAME scenario.physics_demo
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/physics_demo.sh" "$<TARGET_FILE:drovik2>")
set_tests_properties(scenario.physics_demo PROPERTIES TIMEOUT 120)
