#include "sorties/CalendrierIcs.h"

#include <libical/ical.h>

#include <cstdio>
#include <memory>
#include <new>

namespace ouvrables {

namespace {

struct LibererComposant {
    void operator()(icalcomponent* composant) const { icalcomponent_free(composant); }
};
struct LibererProprietes {
    void operator()(icalproperty* propriete) const { icalproperty_free(propriete); }
};
struct LibererTexte {
    void operator()(char* texte) const { icalmemory_free_buffer(texte); }
};
using Composant = std::unique_ptr<icalcomponent, LibererComposant>;
using Propriete = std::unique_ptr<icalproperty, LibererProprietes>;
using TexteIcal = std::unique_ptr<char, LibererTexte>;

// libical answers an allocation failure with a null pointer.
template <class Pointeur>
Pointeur Verifie(Pointeur pointeur) {
    if (!pointeur) throw std::bad_alloc{};
    return pointeur;
}

icaltimetype Jour(Date date) {
    const std::chrono::year_month_day jour{date};
    icaltimetype temps = icaltime_null_date();
    temps.year = static_cast<int>(jour.year());
    temps.month = static_cast<int>(static_cast<unsigned>(jour.month()));
    temps.day = static_cast<int>(static_cast<unsigned>(jour.day()));
    return temps;
}

icaltimetype MinuitUtc(Date date) {
    // A null date's time of day is -1:-1:-1.
    icaltimetype temps = Jour(date);
    temps.is_date = 0;
    temps.hour = temps.minute = temps.second = 0;
    temps.zone = icaltimezone_get_utc_timezone();
    return temps;
}

void EcrirePropriete(FluxTexte& flux, icalproperty* propriete) {
    const Propriete tenue{Verifie(propriete)};
    const TexteIcal texte{Verifie(icalproperty_as_ical_string_r(tenue.get()))};
    flux.Ajouter(std::string_view{texte.get()});
}

}  // namespace

CalendrierIcs::CalendrierIcs(Ecoulement sortie) : flux_(std::move(sortie)) {
    flux_.Ajouter("BEGIN:VCALENDAR\r\n");
    EcrirePropriete(flux_, icalproperty_new_version("2.0"));
    EcrirePropriete(flux_, icalproperty_new_prodid(std::string{kProdIdIcs}.c_str()));
    EcrirePropriete(flux_, icalproperty_new_calscale("GREGORIAN"));
}

void CalendrierIcs::Ajouter(Date date, std::string_view cle, std::string_view nom) {
    if (flux_.EnEchec()) return;
    uid_.clear();
    char jour[9];
    const icaltimetype debut = Jour(date);
    std::snprintf(jour, sizeof jour, "%04d%02d%02d", debut.year, debut.month, debut.day);
    uid_.append(jour).append("-").append(cle).append("@").append(kDomaineUidIcs);
    nom_.assign(nom);

    const Composant evenement{Verifie(icalcomponent_new_vevent())};
    const auto ajouter = [&evenement](icalproperty* propriete) {
        icalcomponent_add_property(evenement.get(), Verifie(propriete));
    };
    ajouter(icalproperty_new_uid(uid_.c_str()));
    ajouter(icalproperty_new_dtstamp(MinuitUtc(date)));
    ajouter(icalproperty_new_dtstart(debut));
    if (date < EncodeDate(kAnneeMax, 12, 31))
        ajouter(icalproperty_new_dtend(Jour(date + std::chrono::days{1})));
    ajouter(icalproperty_new_summary(nom_.c_str()));
    ajouter(icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    const TexteIcal texte{Verifie(icalcomponent_as_ical_string_r(evenement.get()))};
    flux_.Ajouter(std::string_view{texte.get()});
}

bool CalendrierIcs::Finir() {
    flux_.Ajouter("END:VCALENDAR\r\n");
    return flux_.Vider();
}

}  // namespace ouvrables
