# Link-time optimisation of the game's own code (DROVIK_LTO): every object carries the compiler's
# intermediate code and the program is optimised as a whole when it is linked, so the many small
# calls between the game's files can be inlined and the code a frame runs sits together.
# Off by default: every link then optimises the whole game again, which a developer folder
# rebuilt on each edit doesn't want. ./test, ./play and CI turn it on through
# tools/profile_build.sh. It changes no floating-point flag, and x86-64's base instruction set
# has no fused multiply-add to contract into, so what the code computes stays the same.
option(DROVIK_LTO "Link-time optimisation of the game's code" OFF)

if(DROVIK_LTO)
  include(CheckIPOSupported)
  check_ipo_supported(RESULT lto_supported OUTPUT lto_output LANGUAGES CXX)
  if(NOT lto_supported)
    message(FATAL_ERROR "DROVIK_LTO: this compiler can't optimise at link time: ${lto_output}")
  endif()
  # Static libraries are archived and indexed with gcc-ar and gcc-ranlib (CMake picks them).
  set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
endif()
