// Helpers shared by the window tests.
#pragma once

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>
#include <QtGlobal>
#include <memory>

#include "ui/Princ.h"

template <class W>
W* Enfant(QWidget& fenetre, const char* nom) {
    W* w = fenetre.findChild<W*>(QLatin1String(nom));
    if (w == nullptr) qFatal("no child %s", nom);
    return w;
}

// A new window under the French locale, shown and active, whose messages go
// to `messages` instead of a modal box.
inline std::unique_ptr<ouvrables::TF_Princ> OuvrirFenetre(QStringList& messages) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto fenetre = std::make_unique<ouvrables::TF_Princ>();
    messages.clear();
    fenetre->RemplacerAfficheurMessage([&messages](const QString& t) { messages << t; });
    fenetre->show();
    QApplication::setActiveWindow(fenetre.get());
    if (!QTest::qWaitForWindowActive(fenetre.get())) qFatal("window not shown");
    return fenetre;
}

inline QStringList LignesDuCompteur(const ouvrables::TF_Princ& fenetre) {
    QStringList lignes;
    for (const std::string& l : fenetre.Compteur().LeRapport().Lignes())
        lignes << QString::fromStdString(l);
    return lignes;
}
