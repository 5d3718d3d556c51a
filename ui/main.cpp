// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: the whole start-up is RunProgram's.

#include "ui/desktop/program_start.h"

int main(int argc, char** argv) { return pentazo::RunProgram(argc, argv); }
