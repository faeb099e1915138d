// Starts the application and its one window.
#include <QApplication>

#include "ui/Princ.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ouvrables::TF_Princ F_Princ;
    F_Princ.show();
    return QApplication::exec();
}
