// An iCalendar (RFC 5545) of all-day events, streamed: the calendar's header
// when it is made, one VEVENT per Ajouter, the end with Finir. Text values are
// escaped (\\ ; , and line breaks) and lines folded at 75 octets, never inside
// a UTF-8 sequence; lines end with CRLF. Written here rather than by libical:
// linking it (and ICU with it) doubled the start-up time of every run of the
// report tool, 3 ms to 6 ms, for the one format that needs it, and libical 3.0
// writes no date after the year 3000.
//
// Each event is stable from run to run, so that two outputs diff cleanly:
//   UID:20250609-lundi-de-pentecote@jours-ouvrables (the date and the key)
//   DTSTAMP:20250609T000000Z (the date itself, at midnight UTC: RFC 5545
//     requires a stamp, and the time of the run would change every output)
//   DTSTART;VALUE=DATE:20250609 and DTEND;VALUE=DATE:20250610
//   SUMMARY:Lundi de Pentecôte, TRANSP:TRANSPARENT (a holiday takes no time)
// An event on 9999-12-31 has no DTEND, whose year 10000 the format cannot
// write: an all-day event without one lasts that day (RFC 5545, 3.6.1).
#pragma once

#include <string>
#include <string_view>

#include "core/Calendrier.h"
#include "core/MotifDate.h"
#include "sorties/FluxTexte.h"

namespace ouvrables {

inline constexpr std::string_view kProdIdIcs =
    "-//jours-ouvrables//jours-ouvrables-rapport 1.0//FR";
inline constexpr std::string_view kDomaineUidIcs = "jours-ouvrables";

class CalendrierIcs {
  public:
    // Writes BEGIN:VCALENDAR, VERSION:2.0, the PRODID and CALSCALE:GREGORIAN.
    explicit CalendrierIcs(Ecoulement sortie);

    // One all-day event: `cle` makes its UID with the date, `nom` is its SUMMARY.
    void Ajouter(Date date, std::string_view cle, std::string_view nom);

    // Writes END:VCALENDAR and hands everything over; false once any
    // hand-over has failed.
    bool Finir();
    bool EnEchec() const { return flux_.EnEchec(); }

  private:
    FluxTexte flux_;
    const MotifDate jour_;  // 20250609
    std::string uid_;       // reused from event to event
};

}  // namespace ouvrables
