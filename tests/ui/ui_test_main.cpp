// SPDX-License-Identifier: GPL-3.0-or-later
// Entry of the window tests: one application object for every test.

#include <gtest/gtest.h>

#include <cstring>

#include "ui/desktop/application.h"
#ifdef PENTAZO_TEXT_HEIGHTS_OPTION
#include "tests/ui/text_heights.h"
#endif

// The windows need the application object, made once before any test; with
// no display given they are drawn off screen.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    pentazo::Application app(argc, argv);
#ifdef PENTAZO_TEXT_HEIGHTS_OPTION
    // Started with --text-heights, the suite prints the texts' heights
    // instead, for a check that runs it at several pixel ratios.
    if (argc == 2 && std::strcmp(argv[1], "--text-heights") == 0) return pentazo::PrintTextHeights();
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
