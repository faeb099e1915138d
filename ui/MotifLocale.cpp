#include "ui/MotifLocale.h"

namespace ouvrables {

QString MotifDateLocale(const QLocale& locale) {
    const QString format = locale.dateFormat(QLocale::ShortFormat);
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
