/*
 * Builds the sample game and writes it to the path given as the only argument, turning any
 * standard exception into a message and a failing exit status.
 */
#include <cstdlib>
#include <exception>
#include <iostream>

#include "sample/sample.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_sample OUTPUT.rpg\n";
        return EXIT_FAILURE;
    }
    try {
        quendral::write_archive(quendral::sample_game(), argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "make_sample: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
