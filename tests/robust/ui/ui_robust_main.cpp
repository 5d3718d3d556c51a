#include <gtest/gtest.h>

#include "application.h"

namespace {

// The offscreen platform says so each time a window asks it for something it
// cannot do; that says nothing about the program.
void DropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("This plugin does not support")) return;
    qt_message_output(type, context, message);
}

}  // namespace

// The windows need the application object, made once before any test; with
// no display given they are drawn off screen.
int main(int argc, char** argv) {
    qInstallMessageHandler(DropPlatformNotes);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    pentazo::Application app(argc, argv);
    // The tests close main windows and make new ones; that ends nothing.
    app.setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
