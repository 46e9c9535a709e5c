# The office, garage and playroom driven through the real program on a profile with coins: each
# purchase is saved once, a test drive starts the race, the playroom opens the fortune wheel.
add_test(NAME scenario.shops
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/shops.sh" "$<TARGET_FILE:drovik2>"
          "${CMAKE_CURRENT_LIST_DIR}/../input/shops.txt" "${CMAKE_CURRENT_LIST_DIR}/../input/shops_playroom.txt")
set_tests_properties(scenario.shops PROPERTIES ENVIRONMENT "ENGINE_CONTENT=${CMAKE_SOURCE_DIR}/content")
