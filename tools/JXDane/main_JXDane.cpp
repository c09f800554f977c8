// JXDane on Linux: arguments as UTF-8.
#include <iostream>

#include "JXDane/JXDane.h"
#include "JXFunkcje/KonwersjaTekstu.h"

// Arguments after the program name are converted from UTF-8, and both streams end lines with LF.
int main(int argc, char** argv) {
    std::vector<String> argumenty;
    for (int i = 1; i < argc; ++i)
        argumenty.push_back(UTF8NaTekst(argv[i]));
    return JXDane(argumenty, std::cout, std::cerr, "\n");
}
