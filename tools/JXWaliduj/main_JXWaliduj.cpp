// JXWaliduj on Linux: arguments and input as UTF-8.
#include <iostream>

#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXWaliduj/JXWaliduj.h"

int main(int argc, char** argv) {
    std::vector<String> argumenty;
    for (int i = 1; i < argc; ++i)
        argumenty.push_back(UTF8NaTekst(argv[i]));
    return JXWaliduj(argumenty, std::cin, std::cout, std::cerr, "\n");
}
