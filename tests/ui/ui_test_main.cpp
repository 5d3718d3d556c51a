// SPDX-License-Identifier: GPL-3.0-or-later
// Entry of the window tests: one application object for every test.

#include <gtest/gtest.h>

#include "ui/application.h"

// The windows need the application object, made once before any test; with
// no display given they are drawn off screen.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    pentazo::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
