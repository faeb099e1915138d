#include "sorties/CalendrierIcs.h"

#include <libical/ical.h>

#include <memory>
#include <new>

namespace ouvrables {

namespace {

struct LibererPropriete {
    void operator()(icalproperty* propriete) const { icalproperty_free(propriete); }
};
struct LibererTexte {
    void operator()(char* texte) const { icalmemory_free_buffer(texte); }
};
using Propriete = std::unique_ptr<icalproperty, LibererPropriete>;
using TexteIcal = std::unique_ptr<char, LibererTexte>;

// libical answers an allocation failure with a null pointer.
template <class Pointeur>
Pointeur Verifie(Pointeur pointeur) {
    if (!pointeur) throw std::bad_alloc{};
    return pointeur;
}

void EcrirePropriete(FluxTexte& flux, icalproperty* propriete) {
    const Propriete tenue{Verifie(propriete)};
    const TexteIcal texte{Verifie(icalproperty_as_ical_string_r(tenue.get()))};
    flux.Ajouter(std::string_view{texte.get()});
}

}  // namespace

CalendrierIcs::CalendrierIcs(Ecoulement sortie)
    : flux_(std::move(sortie)), jour_(*MotifDate::Lire("yyyyMMdd")) {
    flux_.Ajouter("BEGIN:VCALENDAR\r\n");
    EcrirePropriete(flux_, icalproperty_new_version("2.0"));
    EcrirePropriete(flux_, icalproperty_new_prodid(std::string{kProdIdIcs}.c_str()));
    EcrirePropriete(flux_, icalproperty_new_calscale("GREGORIAN"));
}

void CalendrierIcs::Ajouter(Date date, std::string_view cle, std::string_view nom) {
    if (flux_.EnEchec()) return;
    const DateEcrite jour{jour_, date};
    uid_.assign(jour_.Texte(date)).append("-").append(cle).append("@").append(kDomaineUidIcs);
    nom_.assign(nom);
    flux_.Ajouter("BEGIN:VEVENT\r\n");
    EcrirePropriete(flux_, icalproperty_new_uid(uid_.c_str()));
    // The dates are written here: libical 3.0 makes no date after the year
    // 3000 (its value becomes 00000000T000000) and leaves VALUE=DATE out on
    // 0001-01-01. Their lines are digits, short of any fold.
    flux_.Ajouter("DTSTAMP:", jour, "T000000Z\r\nDTSTART;VALUE=DATE:", jour, "\r\n");
    if (date < EncodeDate(kAnneeMax, 12, 31))
        flux_.Ajouter("DTEND;VALUE=DATE:", DateEcrite{jour_, date + std::chrono::days{1}}, "\r\n");
    EcrirePropriete(flux_, icalproperty_new_summary(nom_.c_str()));
    EcrirePropriete(flux_, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    flux_.Ajouter("END:VEVENT\r\n");
}

bool CalendrierIcs::Finir() {
    flux_.Ajouter("END:VCALENDAR\r\n");
    return flux_.Vider();
}

}  // namespace ouvrables
