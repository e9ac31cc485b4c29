// Starts the application, shows the window and runs until the window is closed.

#include "zaehlen1.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    TZaehlen Zaehlen;
    Zaehlen.show();
    return QApplication::exec();
}
