// SPDX-License-Identifier: GPL-3.0-or-later
// pentazo-replay: plays a scripted session through the game engine and prints
// what the window would show, one JSON object a line.

#include <cstring>
#include <fstream>
#include <iostream>

#include "headless/replay_runner.h"
#include "tools/binary_stdio.h"

int main(int argc, char** argv) {
    pentazo::UseBinaryStdio();
    std::ios::sync_with_stdio(false);
    if (argc > 2) {
        std::cerr << "usage: pentazo-replay [SCRIPT]\n";
        return pentazo::kReplayUnreadable;
    }
    if (argc < 2 || std::strcmp(argv[1], "-") == 0) return pentazo::RunReplay(std::cin, std::cout, std::cerr);

    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::cerr << "pentazo-replay: cannot read " << argv[1] << ": " << std::strerror(errno) << '\n';
        return pentazo::kReplayUnreadable;
    }
    return pentazo::RunReplay(file, std::cout, std::cerr);
}
