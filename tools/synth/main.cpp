/*
 * Passes the arguments after the program name to RunCli and exits with the code it returns.
 */
#include <iostream>

#include "tools/synth/synth.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return synth::RunCli(args, std::cout, std::cerr);
}
