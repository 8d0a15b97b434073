/*
 * Starts the program and passes on the console loop's exit status.
 */
#include "frontend/Voskell.h"

int main() { return voskell::Voskell::main(); }
