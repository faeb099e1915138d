#include "sorties/CalendrierIcs.h"

#include <string>

namespace ouvrables {

namespace {

// A TEXT value escaped as RFC 5545, 3.3.11 has it: backslash, semicolon,
// comma and line break.
std::string Echappe(std::string_view texte) {
    std::string echappe;
    for (const char c : texte) {
        if (c == '\\' || c == ';' || c == ',') echappe += '\\';
        if (c == '\n') {
            echappe += "\\n";
            continue;
        }
        echappe += c;
    }
    return echappe;
}

// One content line "NOM:valeur", folded at 75 octets (RFC 5545, 3.1): each
// continuation line starts with a space, and no fold falls inside a UTF-8
// sequence.
void EcrireLigne(FluxTexte& flux, std::string_view nom, std::string_view valeur) {
    std::string ligne{nom};
    ligne += ':';
    ligne += valeur;
    constexpr std::size_t kLongueurMax = 75;
    std::string_view reste = ligne;
    std::size_t place = kLongueurMax;
    while (reste.size() > place) {
        std::size_t coupe = place;
        while (coupe > 0 && (static_cast<unsigned char>(reste[coupe]) & 0xC0) == 0x80) --coupe;
        flux.Ajouter(reste.substr(0, coupe), "\r\n ");
        reste.remove_prefix(coupe);
        place = kLongueurMax - 1;  // after the leading space
    }
    flux.Ajouter(reste, "\r\n");
}

}  // namespace

CalendrierIcs::CalendrierIcs(Ecoulement sortie)
    : flux_(std::move(sortie)), jour_(*MotifDate::Lire("yyyyMMdd")) {
    flux_.Ajouter("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n");
    EcrireLigne(flux_, "PRODID", kProdIdIcs);
    flux_.Ajouter("CALSCALE:GREGORIAN\r\n");
}

void CalendrierIcs::Ajouter(Date date, std::string_view cle, std::string_view nom) {
    if (flux_.EnEchec()) return;
    const DateEcrite jour{jour_, date};
    uid_.assign(jour_.Texte(date)).append("-").append(cle).append("@").append(kDomaineUidIcs);
    flux_.Ajouter("BEGIN:VEVENT\r\n");
    EcrireLigne(flux_, "UID", Echappe(uid_));
    flux_.Ajouter("DTSTAMP:", jour, "T000000Z\r\nDTSTART;VALUE=DATE:", jour, "\r\n");
    if (date < EncodeDate(kAnneeMax, 12, 31))
        flux_.Ajouter("DTEND;VALUE=DATE:", DateEcrite{jour_, date + std::chrono::days{1}}, "\r\n");
    EcrireLigne(flux_, "SUMMARY", Echappe(nom));
    flux_.Ajouter("TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n");
}

bool CalendrierIcs::Finir() {
    flux_.Ajouter("END:VCALENDAR\r\n");
    return flux_.Vider();
}

}  // namespace ouvrables
