#include "application.h"
#include "main_window.h"

int main(int argc, char** argv) {
    pentazo::Application app(argc, argv);
    try {
        pentazo::TForm1 Form1;
        Form1.show();
        return app.exec();
    } catch (...) {
        // A failure to start is reported, and must not look like success.
        pentazo::Application::ReportCurrentException();
        return 1;
    }
}
