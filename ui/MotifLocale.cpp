#include "ui/MotifLocale.h"

namespace ouvrables {

namespace {

// The invisible marks that set the direction of the text around them: the
// left-to-right, right-to-left and Arabic letter marks, and the embeddings,
// overrides and isolates with their ends. A date of digits has no use for
// them, and a report line would carry them into every date.
bool MarqueDeDirection(QChar c) {
    const char16_t u = c.unicode();
    return u == 0x200E || u == 0x200F || u == 0x061C || (u >= 0x202A && u <= 0x202E) ||
           (u >= 0x2066 && u <= 0x2069);
}

}  // namespace

QString MotifDateLocale(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    format.removeIf(MarqueDeDirection);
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
