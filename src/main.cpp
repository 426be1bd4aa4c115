/*
 * Passes the command line to run_program and returns its exit status.
 */
#include "world/program.h"

int main(int argc, char** argv) {
    return quendral::run_program({argv, argv + argc});
}
