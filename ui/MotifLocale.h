// The date pattern of the pickers and the report, from the user's locale.
#pragma once

#include <QLocale>
#include <QString>

namespace ouvrables {

// The locale's short date format with a two-digit year widened to four, and
// without the format characters (the marks of text direction that some
// locales put in it, U+200F in ar_EG's, and the like). A format that writes months or days as names
// (MMM, ddd) gives dd/MM/yyyy, since the report writes dates in digits only.
QString MotifDateLocale(const QLocale& locale = QLocale{});

}  // namespace ouvrables
