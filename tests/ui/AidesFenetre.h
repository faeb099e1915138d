// Helpers shared by the window tests.
#pragma once

#include <QPlainTextEdit>
#include <QWidget>
#include <QtGlobal>

#include "Princ.h"

template <class W>
W* Enfant(QWidget& fenetre, const char* nom) {
    W* w = fenetre.findChild<W*>(QLatin1String(nom));
    if (w == nullptr) qFatal("no child %s", nom);
    return w;
}

inline QStringList LignesDuCompteur(const ouvrables::TF_Princ& fenetre) {
    QStringList lignes;
    for (const std::string& l : fenetre.Compteur().LeRapport().Lignes())
        lignes << QString::fromStdString(l);
    return lignes;
}
