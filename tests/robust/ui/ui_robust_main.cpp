// SPDX-License-Identifier: GPL-3.0-or-later
// Entry of the window robustness tests: the application object and quiet platform warnings.

#include <gtest/gtest.h>

#include <cstring>

#include "tests/robust/ui/whole_game_child.h"
#include "ui/desktop/application.h"

namespace {

// The offscreen platform says so each time a window asks it for something it
// cannot do; that says nothing about the program.
void DropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("This plugin does not support")) return;
    qt_message_output(type, context, message);
}

}  // namespace

// GCC says it builds with AddressSanitizer by __SANITIZE_ADDRESS__, clang by
// __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define PENTAZO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PENTAZO_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(PENTAZO_ADDRESS_SANITIZER) && defined(PENTAZO_FULL_ALLOCATION_STACKS)
// Qt's libraries keep no frame pointers, so the quick unwinder stops at their
// first frame and a leak inside Qt can't be told from one of ours. Full stacks
// let the suppressions name Qt's own frames exactly; they slow every
// allocation, so only the suites that leave Qt by an exception take them.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
#endif

// The windows need the application object, made once before any test; with
// no display given they are drawn off screen. Started with
// --whole-game-program (or --bare-toolkit), this is instead the game program
// itself (or the toolkit alone), for a test that watches it from outside.
int main(int argc, char** argv) {
    qInstallMessageHandler(DropPlatformNotes);
    if (argc == 2 && std::strcmp(argv[1], "--whole-game-program") == 0) return pentazo::RunWholeGameProgram(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--bare-toolkit") == 0) return pentazo::RunBareToolkit(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    pentazo::Application app(argc, argv);
    // The tests close main windows and make new ones; that ends nothing.
    app.setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
