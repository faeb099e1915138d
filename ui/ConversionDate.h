// Dates between the pickers (QDate) and the computation (sys_days), through
// year, month and day.
#pragma once

#include <QDate>

#include "core/Calendrier.h"

namespace ouvrables {

inline Date VersDate(const QDate& date) {
    return EncodeDate(date.year(), static_cast<unsigned>(date.month()),
                      static_cast<unsigned>(date.day()));
}

inline QDate VersQDate(Date date) {
    const std::chrono::year_month_day ymd{date};
    return QDate{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                 static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

}  // namespace ouvrables
