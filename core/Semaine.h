// Which days of the week work: any non-empty set of weekdays. The default is
// Monday to Saturday (jours ouvrables); Monday to Friday gives jours ouvrés.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ouvrables {

// Day names and their three-letter abbreviations, indexed by
// std::chrono::weekday::c_encoding() (0 = Sunday).
inline constexpr std::array<std::string_view, 7> kNomsJours{
    "Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"};
inline constexpr std::array<std::string_view, 7> kAbregesJours{"dim", "lun", "mar", "mer",
                                                               "jeu", "ven", "sam"};

consteval bool SansNomVide(const std::array<std::string_view, 7>& noms) {
    for (const std::string_view nom : noms)
        if (nom.empty()) return false;
    return true;
}
static_assert(SansNomVide(kNomsJours) && SansNomVide(kAbregesJours));

constexpr std::string_view NomJour(std::chrono::weekday jour) {
    return kNomsJours[jour.c_encoding()];
}

// The days in the order of a French week, Monday first.
inline constexpr std::array<std::chrono::weekday, 7> kOrdreSemaine{
    std::chrono::Monday, std::chrono::Tuesday,  std::chrono::Wednesday, std::chrono::Thursday,
    std::chrono::Friday, std::chrono::Saturday, std::chrono::Sunday};

class Semaine {
  public:
    static const Semaine LundiSamedi;
    static const Semaine LundiVendredi;

    constexpr Semaine() = default;  // Monday to Saturday
    static constexpr Semaine De(std::initializer_list<std::chrono::weekday> jours) {
        std::uint8_t masque = 0;
        for (const std::chrono::weekday jour : jours) masque |= Bit(jour);
        return Semaine{masque};
    }
    // Bit w stands for the weekday whose c_encoding() is w.
    static constexpr Semaine DeMasque(std::uint8_t masque) { return Semaine{masque}; }

    constexpr bool Travaille(std::chrono::weekday jour) const { return (masque_ & Bit(jour)) != 0; }
    constexpr bool Vide() const { return masque_ == 0; }

    bool operator==(const Semaine&) const = default;

  private:
    static constexpr std::uint8_t Bit(std::chrono::weekday jour) {
        return static_cast<std::uint8_t>(1U << jour.c_encoding());
    }
    constexpr explicit Semaine(std::uint8_t masque) : masque_(masque) {}

    std::uint8_t masque_ = 0b0111'1110;
};

inline constexpr Semaine Semaine::LundiSamedi = Semaine::DeMasque(0b0111'1110);
inline constexpr Semaine Semaine::LundiVendredi = Semaine::DeMasque(0b0011'1110);

// The week as the report tool writes it: "lun-sam", "lun-ven", "mar-sam", or a
// list such as "lun,mar,jeu,ven" (runs of three days or more as ranges).
std::string TexteSemaine(Semaine semaine);

// Reading a week: "lun-sam", "lun-ven", or days and ranges separated by
// commas, in week order from Monday to Sunday ("lun,mar,jeu,ven", "mar-sam",
// "lun-mer,ven").
enum class RefusSemaine : std::uint8_t {
    Aucun,
    Vide,              // no day at all
    JourInconnu,       // `element` is not one of lun, mar, mer, jeu, ven, sam, dim
    IntervalleInverse  // `element` is a range whose end comes before its start
};
struct LectureSemaine {
    Semaine semaine;
    RefusSemaine refus = RefusSemaine::Aucun;
    std::string_view element;  // the part refused
};
LectureSemaine LireSemaine(std::string_view texte);

}  // namespace ouvrables
