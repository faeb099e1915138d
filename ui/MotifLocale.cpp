#include "ui/MotifLocale.h"

#include "core/Unicode.h"

namespace ouvrables {

namespace {

// The locale's format without its format characters (core/Unicode.h): the
// marks of text direction that some locales put in it, and any other
// invisible mark. A date of digits has no use for them, and a report line
// would carry them into every date.
QString SansFormats(const QString& texte) {
    QString resultat;
    resultat.reserve(texte.size());
    for (const char32_t point : texte.toUcs4())
        if (!EstFormat(point)) resultat += QString::fromUcs4(&point, 1);
    return resultat;
}

}  // namespace

QString MotifDateLocale(const QLocale& locale) {
    const QString format = SansFormats(locale.dateFormat(QLocale::ShortFormat));
    QString motif;
    bool citation = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        qsizetype serie = 1;
        while (i + serie < format.size() && format[i + serie] == c) ++serie;
        if (c == u'\'') {
            if (serie % 2 == 1) citation = !citation;
        } else if (!citation && (c == u'd' || c == u'M') && serie >= 3) {
            return QStringLiteral("dd/MM/yyyy");
        } else if (!citation && c == u'y' && serie == 2) {
            motif += QStringLiteral("yyyy");
            i += serie;
            continue;
        }
        motif += format.mid(i, serie);
        i += serie;
    }
    return motif;
}

}  // namespace ouvrables
