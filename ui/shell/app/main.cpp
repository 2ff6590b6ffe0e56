// The program's entry point.
#include <QApplication>
#include <QLabel>

#include "ui/platform/application.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    platform::Application::initialize();
    QLabel table("Trumpwell");
    table.resize(1012, 686);
    table.show();
    return app.exec();
}
