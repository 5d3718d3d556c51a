#include "ui/application.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    pentazo::Application app(argc, argv);
    return pentazo::Application::Run([&app] {
        pentazo::TForm1 Form1;
        Form1.show();
        return app.exec();
    });
}
