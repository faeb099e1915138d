// Helpers shared by the window tests.
#pragma once

#include <QApplication>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QtGlobal>
#include <memory>

#include "ui/Princ.h"
#include "ui/SelecteurDate.h"

template <class W>
W* Enfant(QWidget& fenetre, const char* nom) {
    W* w = fenetre.findChild<W*>(QLatin1String(nom));
    if (w == nullptr) qFatal("no child %s", nom);
    return w;
}

// The user's settings of a test program: a folder of its own, so that no
// test reads the rules of the person who runs it, nor leaves any behind.
inline QString DossierDesReglages() {
    static const QTemporaryDir dossier;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier.path());
    return dossier.path();
}

// Empty settings: the first run's.
inline void EffacerReglages() {
    DossierDesReglages();
    QSettings(QStringLiteral("jours-ouvrables"), QStringLiteral("jours-ouvrables")).clear();
}

// A picker's drop-down calendar, made and painted as when first opened.
inline QCalendarWidget* CalendrierDe(QDateEdit* selecteur) {
    auto* s = qobject_cast<ouvrables::SelecteurDate*>(selecteur);
    if (s == nullptr) qFatal("not a SelecteurDate");
    return s->Calendrier();
}

// A new window under the French locale and the default rules, shown and
// active, whose messages go to `messages` instead of a modal box.
inline std::unique_ptr<ouvrables::TF_Princ> OuvrirFenetre(QStringList& messages) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EffacerReglages();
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
