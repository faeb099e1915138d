// The SQLite extension: jours_ouvres, echeance and est_travaille as scalar
// functions, feries as an eponymous table-valued function, over the library.
//
// Dates are ISO text (a date-time's date part counts); NULL in gives NULL
// out; a bad date, number or rules text raises an SQL error with the French
// message. A constant rules text is read once per statement, kept as the
// argument's auxiliary data.
#include <sqlite3ext.h>

#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "jours-ouvrables/Regles.h"

// The table of SQLite's functions that a loadable extension calls through:
// SQLite's interface for extensions requires this one variable.
SQLITE_EXTENSION_INIT1

namespace {

using jours_ouvrables::Date;
using jours_ouvrables::Regles;

// The largest |N| of a deadline, as the report tool takes it.
constexpr sqlite3_int64 kDecalageMax = 4'000'000;

// The view borrows SQLite's own buffer, so it must not outlive the value or a later conversion of
// it. The text is asked for before the byte count because that call may convert the value to
// UTF-8, and the count must describe the converted form. A null pointer gives an empty view.
std::string_view Texte(sqlite3_value* valeur) {
    const auto* texte = reinterpret_cast<const char*>(sqlite3_value_text(valeur));
    if (texte == nullptr) return {};
    return {texte, static_cast<std::size_t>(sqlite3_value_bytes(valeur))};
}

// SQLite takes a private copy of the message, so callers may pass a temporary string.
void Erreur(sqlite3_context* contexte, const std::string& message) {
    sqlite3_result_error(contexte, message.c_str(), static_cast<int>(message.size()));
}

// The rules argument counts too: a NULL there makes a scalar function answer NULL before any rules
// are read, and makes feries return no rows.
bool ArgumentNul(int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return true;
    return false;
}

// An empty result means the SQL error is already set on the context, so a caller has nothing left
// to do but return.
std::optional<Date> LireDate(sqlite3_context* contexte, sqlite3_value* valeur) {
    // Without this test sqlite3_value_text would turn a number into text: the integer 20121214 is
    // refused for its type here, not parsed as a date.
    if (sqlite3_value_type(valeur) != SQLITE_TEXT) {
        Erreur(contexte,
               "date attendue en texte AAAA-MM-JJ, par exemple '2012-12-14', et non un "
               "nombre ou un blob");
        return std::nullopt;
    }
    auto lue = jours_ouvrables::LireDate(Texte(valeur));
    if (!lue) {
        Erreur(contexte, lue.Message());
        return std::nullopt;
    }
    return *lue;
}

// The rules of a call: its last argument when it has `avecRegles`
// arguments, else the connection's default rules. A rules text read here
// goes to the argument's auxiliary data once the call is answered.
class ReglesDeLAppel {
  public:
    // With avecRegles at 3, a call of three arguments gives index 2, the rules text; a call of two
    // gives -1, which selects the default rules.
    ReglesDeLAppel(sqlite3_context* contexte, int argc, sqlite3_value** argv, int avecRegles)
        : contexte_(contexte), indice_(argc == avecRegles ? argc - 1 : -1) {
        if (indice_ < 0) {
            // These rules belong to the registered function and are freed with it, so lues_ stays
            // empty and the destructor hands nothing over.
            regles_ = static_cast<const Regles*>(sqlite3_user_data(contexte));
            return;
        }
        // Finds the rules that an earlier row's destructor left for this argument. SQLite answers
        // null on the first row, or when it has not kept them, and the text is then read again.
        regles_ = static_cast<const Regles*>(sqlite3_get_auxdata(contexte, indice_));
        if (regles_ != nullptr) return;
        auto lues = Regles::Lire(Texte(argv[indice_]));
        if (!lues) {
            // regles_ stays null here, so the object tests false and the calling function returns
            // with this error in place.
            Erreur(contexte, lues.Message());
            return;
        }
        lues_ = std::make_unique<Regles>(std::move(lues).Valeur());
        regles_ = lues_.get();
    }
    // Runs when the caller's lambda ends, after the last use of the rules, and also when a later
    // argument was refused. Rules that came from the auxiliary data or from the function's user
    // data leave lues_ empty and are not registered a second time.
    ~ReglesDeLAppel() {
        // SQLite may free it at once, so it is handed over last.
        if (lues_)
            sqlite3_set_auxdata(contexte_, indice_, lues_.release(),
                                [](void* r) { delete static_cast<Regles*>(r); });
    }
    ReglesDeLAppel(const ReglesDeLAppel&) = delete;
    ReglesDeLAppel& operator=(const ReglesDeLAppel&) = delete;

    // Must not be used before the object has tested true, since the pointer is null after refused
    // rules.
    const Regles* operator->() const { return regles_; }
    explicit operator bool() const { return regles_ != nullptr; }

  private:
    sqlite3_context* contexte_;
    int indice_;
    // A borrowed pointer to one of three owners: the function's user data, the argument's
    // auxiliary data, or lues_ below.
    const Regles* regles_ = nullptr;
    // Holds rules read during this very call, until the destructor releases them to SQLite.
    std::unique_ptr<Regles> lues_;
};

// A failed allocation becomes SQLite's own out-of-memory error: nothing is
// thrown back into SQLite.
template <class F>
void Protege(sqlite3_context* contexte, F f) {
    try {
        f();
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(contexte);
    }
}

void JoursOuvres(sqlite3_context* contexte, int argc, sqlite3_value** argv) {
    if (ArgumentNul(argc, argv)) return sqlite3_result_null(contexte);
    Protege(contexte, [&] {
        // The 3 is the argument count at which the last one is a rules text. Rules are read before
        // the dates, so when both are wrong the error is about the rules.
        const ReglesDeLAppel regles{contexte, argc, argv, 3};
        if (!regles) return;
        const auto debut = LireDate(contexte, argv[0]);
        if (!debut) return;
        const auto fin = LireDate(contexte, argv[1]);
        if (!fin) return;
        // The result is dereferenced with no check of its own, so it depends on both dates having
        // passed LireDate above.
        sqlite3_result_int(contexte, *regles->Compter(*debut, *fin));
    });
}

void Echeance(sqlite3_context* contexte, int argc, sqlite3_value** argv) {
    if (ArgumentNul(argc, argv)) return sqlite3_result_null(contexte);
    Protege(contexte, [&] {
        const ReglesDeLAppel regles{contexte, argc, argv, 3};
        if (!regles) return;
        // The numeric type is tested after SQLite's numeric conversion, so the text '10' counts as
        // an integer while 'abc' or 10.5 is refused.
        if (sqlite3_value_numeric_type(argv[0]) != SQLITE_INTEGER)
            return Erreur(contexte, "nombre de jours mal écrit « " + std::string(Texte(argv[0])) +
                                        " » : attendu un entier, par exemple 10 ou -10");
        const sqlite3_int64 n = sqlite3_value_int64(argv[0]);
        // The range is tested on 64 bits, before the cast to 32 bits below: 4294967297 would
        // otherwise wrap round to 1 and give a plausible deadline.
        if (n < -kDecalageMax || n > kDecalageMax)
            return Erreur(contexte, "nombre de jours hors limites « " + std::to_string(n) +
                                        " » : N va de -4000000 à 4000000");
        const auto date = LireDate(contexte, argv[1]);
        if (!date) return;
        const auto echeance = regles->Ajouter(static_cast<std::int32_t>(n), *date);
        // Valid arguments can still fail here, unlike in JoursOuvres, because the deadline may
        // leave the calendar: one day after 9999-12-31, for example.
        if (!echeance) return Erreur(contexte, echeance.Message());
        const std::string texte = jours_ouvrables::EcrireDate(*echeance);
        // The string is local to the lambda, so SQLITE_TRANSIENT makes SQLite copy it before it is
        // destroyed.
        sqlite3_result_text(contexte, texte.c_str(), static_cast<int>(texte.size()),
                            SQLITE_TRANSIENT);
    });
}

void EstTravaille(sqlite3_context* contexte, int argc, sqlite3_value** argv) {
    if (ArgumentNul(argc, argv)) return sqlite3_result_null(contexte);
    Protege(contexte, [&] {
        const ReglesDeLAppel regles{contexte, argc, argv, 2};
        if (!regles) return;
        const auto date = LireDate(contexte, argv[0]);
        if (!date) return;
        // SQLite has no boolean type, so the answer is the integer 1 or 0. The star applies to the
        // library's result, before the conditional is evaluated.
        sqlite3_result_int(contexte, *regles->EstTravaille(*date) ? 1 : 0);
    });
}

// feries(annee [, regles]): columns date, cle, nom; the arguments are the
// hidden columns annee and regles.
enum Colonne { kDate, kCle, kNom, kAnnee, kRegles };

// SQLite knows a cursor by the address of base, and DeCurseur casts that address back to the whole
// object, so base has to remain the first member.
struct Curseur {
    sqlite3_vtab_cursor base{};
    std::vector<jours_ouvrables::Ferie> feries;
    // Index in feries of the current row; a value equal to the size means the end.
    std::size_t rang = 0;
    // The year and the rules text are kept so that Colonne can give the hidden columns back on
    // each row.
    sqlite3_int64 annee = 0;
    std::string regles;
};

int Connecter(sqlite3* db, void*, int, const char* const*, sqlite3_vtab** table, char**) {
    // The columns must be declared in the order of the Colonne enum, since SQLite names them by
    // position in MeilleurIndex and Colonne. Hidden columns receive the arguments of the call
    // form: feries(2025, 'alsace-moselle') becomes an equality on annee and another on regles.
    const int rc = sqlite3_declare_vtab(
        db, "CREATE TABLE x(date TEXT, cle TEXT, nom TEXT, annee HIDDEN, regles HIDDEN)");
    if (rc != SQLITE_OK) return rc;
    sqlite3_vtab_config(db, SQLITE_VTAB_INNOCUOUS);
    *table = static_cast<sqlite3_vtab*>(sqlite3_malloc(sizeof(sqlite3_vtab)));
    if (*table == nullptr) return SQLITE_NOMEM;
    // zErrMsg has to start null, because Refuser frees it before storing a new message.
    std::memset(*table, 0, sizeof(sqlite3_vtab));
    return SQLITE_OK;
}

// Matches the sqlite3_malloc in Connecter; there is no other state to release.
int Deconnecter(sqlite3_vtab* table) {
    sqlite3_free(table);
    return SQLITE_OK;
}

// The year and the rules, when given, become the arguments of Filtrer, in
// that order; idxNum says which were given (1: the year, 2: the rules).
int MeilleurIndex(sqlite3_vtab*, sqlite3_index_info* info) {
    // Positions in aConstraint, or -1 when absent. If a column has two usable equalities the last
    // one is kept, and SQLite tests the other itself against the value Colonne returns.
    int annee = -1, regles = -1;
    bool anneeInutilisable = false;
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto& c = info->aConstraint[i];
        // Conditions on date, cle and nom are left to SQLite, which applies them to the rows
        // returned.
        if (c.iColumn != kAnnee && c.iColumn != kRegles) continue;
        // An equality is unusable when its other side is not yet known in the join order being
        // tried. A comparison such as annee > 2000 is treated the same way, since Filtrer needs
        // one given year.
        if (c.op != SQLITE_INDEX_CONSTRAINT_EQ || !c.usable) {
            if (c.iColumn == kAnnee) anneeInutilisable = true;
            continue;
        }
        (c.iColumn == kAnnee ? annee : regles) = i;
    }
    // Tells the planner that this plan cannot work, so that it tries another, such as visiting
    // first the table that supplies the year. When no condition on the year exists at all,
    // planning goes on and Filtrer raises the explanatory error.
    if (annee < 0 && anneeInutilisable) return SQLITE_CONSTRAINT;
    // argvIndex counts from 1, and 0 means not passed. With both arguments the year is argv[0],
    // the rules argv[1] and idxNum 3. With the rules alone idxNum is 2, and Filtrer stops before
    // it reads argv.
    int argument = 0;
    info->idxNum = 0;
    if (annee >= 0) {
        info->aConstraintUsage[annee].argvIndex = ++argument;
        // Asks SQLite not to test the equality again on the rows, as Filtrer has already applied
        // it.
        info->aConstraintUsage[annee].omit = 1;
        info->idxNum |= 1;
    }
    if (regles >= 0) {
        info->aConstraintUsage[regles].argvIndex = ++argument;
        info->aConstraintUsage[regles].omit = 1;
        info->idxNum |= 2;
    }
    // The huge cost without a year steers the planner to a plan that supplies one whenever it has
    // the choice.
    info->estimatedCost = annee >= 0 ? 10 : 1e12;
    info->estimatedRows = 16;
    return SQLITE_OK;
}

// Fermer deletes what is allocated here. SQLite sets pVtab in the base after this returns, and
// Refuser relies on it.
int Ouvrir(sqlite3_vtab*, sqlite3_vtab_cursor** curseur) {
    try {
        *curseur = &(new Curseur)->base;
        return SQLITE_OK;
    } catch (const std::bad_alloc&) {
        return SQLITE_NOMEM;
    }
}

Curseur& DeCurseur(sqlite3_vtab_cursor* c) {
    return *reinterpret_cast<Curseur*>(c);
}

int Fermer(sqlite3_vtab_cursor* c) {
    // Deleting the whole Curseur, not its base, runs the destructors of the list and of the rules
    // text.
    delete &DeCurseur(c);
    return SQLITE_OK;
}

int Refuser(sqlite3_vtab_cursor* c, const std::string& message) {
    // SQLite frees zErrMsg with sqlite3_free, so the message must come from sqlite3_mprintf, and
    // any earlier one is released first. The "%s" keeps a percent sign quoted from the user's
    // input from being read as a format.
    sqlite3_free(c->pVtab->zErrMsg);
    c->pVtab->zErrMsg = sqlite3_mprintf("%s", message.c_str());
    return SQLITE_ERROR;
}

int Filtrer(sqlite3_vtab_cursor* c, int idxNum, const char*, int argc, sqlite3_value** argv) {
    Curseur& curseur = DeCurseur(c);
    // SQLite may run the filter many times on one cursor, as for the inner table of a join.
    // Clearing first means that a refusal or a NULL argument leaves no rows from the previous run.
    curseur.feries.clear();
    curseur.rang = 0;
    if ((idxNum & 1) == 0)
        return Refuser(c,
                       "feries attend une année, par exemple SELECT * FROM feries(2025) ou "
                       "feries(2025, 'alsace-moselle')");
    if (ArgumentNul(argc, argv)) return SQLITE_OK;  // no rows
    try {
        if (sqlite3_value_numeric_type(argv[0]) != SQLITE_INTEGER)
            return Refuser(c, "année mal écrite « " + std::string(Texte(argv[0])) +
                                  " » : feries attend une année de 1 à 9999, par exemple 2024");
        curseur.annee = sqlite3_value_int64(argv[0]);
        // Copied because argv's values last no longer than this call, while Colonne returns the
        // text row after row.
        curseur.regles = (idxNum & 2) != 0 ? std::string(Texte(argv[1])) : std::string();
        const auto regles = Regles::Lire(curseur.regles);
        if (!regles) return Refuser(c, regles.Message());
        // Narrowing straight to int could turn 4294969321 into 2025. Values that are negative or
        // above 9999 become 0 instead, which Feries refuses like a year 0 given as such, and the
        // message still quotes the number received.
        const int annee =
            curseur.annee < 0 || curseur.annee > 9999 ? 0 : static_cast<int>(curseur.annee);
        auto feries = regles->Feries(annee);
        if (!feries)
            return Refuser(c, "année hors limites « " + std::to_string(curseur.annee) +
                                  " » : années acceptées de 1 à 9999");
        curseur.feries = std::move(feries).Valeur();
        return SQLITE_OK;
    } catch (const std::bad_alloc&) {
        return SQLITE_NOMEM;
    }
}

int Suivant(sqlite3_vtab_cursor* c) {
    ++DeCurseur(c).rang;
    return SQLITE_OK;
}

int Fin(sqlite3_vtab_cursor* c) {
    // An empty list is at its end at once, which is how a NULL argument yields no rows.
    return DeCurseur(c).rang >= DeCurseur(c).feries.size();
}

int Colonne(sqlite3_vtab_cursor* c, sqlite3_context* contexte, int colonne) {
    const Curseur& curseur = DeCurseur(c);
    // The index is in range because SQLite asks for columns only while Fin answers 0.
    const jours_ouvrables::Ferie& ferie = curseur.feries[curseur.rang];
    const auto texte = [contexte](std::string_view t, sqlite3_destructor_type d) {
        sqlite3_result_text(contexte, t.data(), static_cast<int>(t.size()), d);
    };
    try {
        switch (colonne) {
            case kDate:
                // The date is a temporary string that dies at the end of this statement, so SQLite
                // must copy it.
                texte(jours_ouvrables::EcrireDate(ferie.date), SQLITE_TRANSIENT);
                break;
            case kCle:
                texte(ferie.cle, SQLITE_STATIC);  // the library's own tables
                break;
            case kNom:
                texte(ferie.nom, SQLITE_STATIC);
                break;
            case kAnnee:
                sqlite3_result_int64(contexte, curseur.annee);
                break;
            default:
                // Reached for kRegles. The text is copied because the next Filtrer on this cursor
                // overwrites it.
                texte(curseur.regles, SQLITE_TRANSIENT);
        }
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(contexte);
    }
    return SQLITE_OK;
}

// Numbers start at 1 and follow the position in the year's list, so they are distinct within one
// run of Filtrer but repeat from one year to another.
int IdLigne(sqlite3_vtab_cursor* c, sqlite3_int64* id) {
    *id = static_cast<sqlite3_int64>(DeCurseur(c).rang) + 1;
    return SQLITE_OK;
}

// The value-initialised structure leaves each method not assigned here null; with no xUpdate the
// table is read-only.
constexpr sqlite3_module kModuleFeries = [] {
    sqlite3_module m{};
    m.xCreate = nullptr;  // eponymous only: no CREATE VIRTUAL TABLE
    m.xConnect = Connecter;
    m.xBestIndex = MeilleurIndex;
    m.xDisconnect = Deconnecter;
    m.xDestroy = Deconnecter;
    m.xOpen = Ouvrir;
    m.xClose = Fermer;
    m.xFilter = Filtrer;
    m.xNext = Suivant;
    m.xEof = Fin;
    m.xColumn = Colonne;
    m.xRowid = IdLigne;
    return m;
}();

int Enregistrer(sqlite3* db, char** erreur) {
    // SQLITE_DETERMINISTIC lets SQLite compute a call with constant arguments once and accept the
    // functions in indexes. It holds as long as the result depends on the arguments alone.
    constexpr int kDrapeaux = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    using Fonction = void (*)(sqlite3_context*, int, sqlite3_value**);
    // Each name is registered once per accepted argument count. SQLite rejects other counts
    // itself, so argc in a function is one of its two values, and the larger means that rules were
    // given.
    const struct {
        const char* nom;
        int arguments;
        Fonction fonction;
    } kFonctions[] = {
        {"jours_ouvres", 2, JoursOuvres},   {"jours_ouvres", 3, JoursOuvres},
        {"echeance", 2, Echeance},          {"echeance", 3, Echeance},
        {"est_travaille", 1, EstTravaille}, {"est_travaille", 2, EstTravaille},
    };
    try {
        for (const auto& f : kFonctions) {
            // Each function holds its own copy of the default rules, which
            // SQLite frees with the function.
            auto* parDefaut = new Regles;
            const int rc = sqlite3_create_function_v2(
                db, f.nom, f.arguments, kDrapeaux, parDefaut, f.fonction, nullptr, nullptr,
                [](void* r) { delete static_cast<Regles*>(r); });
            // No delete is needed on failure: SQLite has already run the destructor on parDefaut.
            if (rc != SQLITE_OK) return rc;
        }
    } catch (const std::bad_alloc&) {
        return SQLITE_NOMEM;
    }
    const int rc = sqlite3_create_module(db, "feries", &kModuleFeries, nullptr);
    // SQLite releases this message with sqlite3_free, so it is allocated through SQLite.
    if (rc != SQLITE_OK && erreur != nullptr) *erreur = sqlite3_mprintf("%s", sqlite3_errmsg(db));
    return rc;
}

}  // namespace

// The entry point SQLite derives from the file name jours_ouvrables.so, and
// the one it tries when none is given.
extern "C" __attribute__((visibility("default"))) int sqlite3_joursouvrables_init(
    sqlite3* db, char** erreur, const sqlite3_api_routines* api) {
    // Stores the table of functions that later sqlite3_ calls go through, so it has to come before
    // any of them.
    SQLITE_EXTENSION_INIT2(api);
    return Enregistrer(db, erreur);
}

extern "C" __attribute__((visibility("default"))) int sqlite3_extension_init(
    sqlite3* db, char** erreur, const sqlite3_api_routines* api) {
    return sqlite3_joursouvrables_init(db, erreur, api);
}
