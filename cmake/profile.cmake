# Profile feedback for the game's own code (DROVIK_PROFILE):
#   generate  every object counts its branches and calls; running a program writes the counts
#             next to the objects (tools/profile_build.sh runs the training and moves them);
#   use       every object is compiled with the counts found next to it: the code a race frame
#             runs is laid out together (hot and cold parts apart), which is what pays when the
#             frame starts with its code pushed out of the caches. Objects without counts (the
#             tests, code the training never reached) are compiled as usual.
# Off by default: the compiler cache does not take -fprofile-partial-training, so a folder in use
# mode compiles every changed object afresh. ./test, ./play and CI turn it on through
# tools/profile_build.sh. Neither mode changes what the code computes: no floating-point flags
# are touched.
set(DROVIK_PROFILE "" CACHE STRING "Profile feedback: empty (off), generate or use")
set_property(CACHE DROVIK_PROFILE PROPERTY STRINGS "" generate use)

if(NOT DROVIK_PROFILE STREQUAL "" AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(FATAL_ERROR "DROVIK_PROFILE needs g++ (the counts are gcc's own format)")
endif()

if(NOT DROVIK_PROFILE STREQUAL "")
  # Both modes compile at -O3 (after the build type's -O2, so it wins). With the counts the extra
  # inlining and cloning go to the frame's hot calls only. The training must be compiled at the
  # same level as the build that reads its counts: -O3 inlines more before the counting code is
  # placed, so counts taken at -O2 would not fit many functions and would be dropped silently.
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-O3>)
  add_link_options(-O3)
endif()

if(DROVIK_PROFILE STREQUAL "generate")
  add_compile_options(-fprofile-generate)
  add_link_options(-fprofile-generate)
elseif(DROVIK_PROFILE STREQUAL "use")
  # The frame's code is fetched afresh each frame, so its size costs more than a few saved
  # instructions: loops are neither unrolled nor peeled, tails are not copied, and only code that
  # ran at least 1/1000 as often as the busiest counter counts as hot. With gcc's defaults the
  # program's code grew by a sixth and the frame gained less; at -O3 with link-time optimisation,
  # 1/1000 made the frame faster than 1/200 for 0.5 % more code.
  string(APPEND CMAKE_CXX_FLAGS " --param=hot-bb-count-fraction=1000 -fno-unroll-loops -fno-peel-loops -fno-tracer")
  # Code the training did not reach keeps its ordinary optimisation (the menus, the editor).
  # A source edited since the training keeps the counts that still fit it, silently.
  add_compile_options(-fprofile-use -fprofile-partial-training -Wno-missing-profile
                      -Wno-coverage-mismatch)
  # With link-time optimisation (cmake/lto.cmake) the link lays out and inlines by the counts too.
  add_link_options(-fprofile-use -fprofile-partial-training)
elseif(NOT DROVIK_PROFILE STREQUAL "")
  message(FATAL_ERROR "DROVIK_PROFILE must be empty, generate or use (not '${DROVIK_PROFILE}')")
endif()
