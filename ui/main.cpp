// Starts the application and its one window.
#include <QApplication>

#include "ui/Application.h"
#include "ui/Ecran.h"
#include "ui/Princ.h"

int main(int argc, char** argv) {
    ouvrables::SurveillanceEcran ecran(argc, argv);  // no display: one French line, exit 1
    QApplication application(argc, argv);
    ecran.Terminer();
    ouvrables::PreparerApplication(application);
    ouvrables::TF_Princ F_Princ;
    F_Princ.show();
    return QApplication::exec();
}
