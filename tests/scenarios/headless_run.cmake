# The program runs headless for ten seconds, traces its first scene and leaves a preference database.
add_test(NAME scenario.headless_run
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/headless_run.sh" "$<TARGET_FILE:drovik2>")
add_test(NAME scenario.bad_option
  COMMAND bash -c "\"$<TARGET_FILE:drovik2>\" --no-such-option; test $? -eq 2")
