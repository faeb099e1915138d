/* French working days, for C and any language that calls C (Python's ctypes,
 * Go's cgo...).
 *
 *   jo_regles *regles = jo_regles_lire("lun-ven;legaux");
 *   if (jo_regles_statut(regles) != JO_OK) puts(jo_regles_message(regles));
 *   int32_t n;
 *   jo_date debut = {2024, 1, 1}, fin = {2024, 12, 31};
 *   if (jo_compter(regles, debut, fin, &n) == JO_OK) printf("%d\n", n);  // 252
 *   jo_regles_liberer(regles);
 *
 * Every function returns a status, JO_OK or one of the codes below;
 * jo_message() gives its French text. Text is UTF-8.
 *
 * Threads: the library keeps no state of its own. A rules handle does not
 * change once jo_regles_lire has returned it: any number of threads may
 * query one handle at once; jo_regles_liberer it once, when no thread uses
 * it any more. */
#ifndef JOURS_OUVRABLES_H
#define JOURS_OUVRABLES_H

#include <stddef.h>
#include <stdint.h>

#include "jours-ouvrables/Export.h"

#ifdef __cplusplus
extern "C" {
#endif

enum {
    JO_OK = 0,
    JO_REGLES_REFUSEES = 1, /* the rules text is refused: jo_regles_message says why */
    JO_DATE_IMPOSSIBLE = 2, /* no such day, or a year outside 1 to 9999 */
    JO_HORS_CALENDRIER = 3, /* a deadline before 0001-01-01 or after 9999-12-31 */
    JO_CAPACITE = 4,        /* jo_feries: more holidays than the array holds */
    JO_ARGUMENT_NUL = 5,    /* a pointer argument is NULL */
    JO_MEMOIRE = 6          /* out of memory */
};

/* A day of the proleptic Gregorian calendar: year 1 to 9999, month 1 to 12. */
typedef struct jo_date {
    int annee;
    int mois;
    int jour;
} jo_date;

/* A holiday: its key and French name live as long as the library is loaded. */
typedef struct jo_ferie {
    jo_date date;
    const char* cle;
    const char* nom;
} jo_ferie;

typedef struct jo_regles jo_regles;

/* Reads a rules text (NULL or "" for the default rules: Monday to
 * Saturday, less the ten holidays). Returns a handle, even for a refused
 * text, whose status and message then say why; NULL only when memory runs
 * out. */
JOURS_OUVRABLES_API jo_regles* jo_regles_lire(const char* texte);
JOURS_OUVRABLES_API int jo_regles_statut(const jo_regles* regles);
/* Why the text was refused, in French; "" for rules read. Lives as long as the handle. */
JOURS_OUVRABLES_API const char* jo_regles_message(const jo_regles* regles);
JOURS_OUVRABLES_API void jo_regles_liberer(jo_regles* regles);

/* Working days from debut to fin, both included; 0 when fin precedes debut. */
JOURS_OUVRABLES_API int jo_compter(const jo_regles* regles, jo_date debut, jo_date fin,
                                   int32_t* nombre);
/* The date n working days after date, which is not counted (before it when
 * n < 0, date itself when n == 0). */
JOURS_OUVRABLES_API int jo_ajouter(const jo_regles* regles, int32_t n, jo_date date,
                                   jo_date* echeance);
/* 1 in *travaille for a working day, 0 otherwise. */
JOURS_OUVRABLES_API int jo_est_travaille(const jo_regles* regles, jo_date date, int* travaille);
/* The holidays of a year in date order, at most `capacite` of them into
 * `feries`; *nombre receives how many there are (with JO_CAPACITE when the
 * array is too small: call again with that many). 16 always suffice for a
 * set without added days. */
JOURS_OUVRABLES_API int jo_feries(const jo_regles* regles, int annee, jo_ferie* feries,
                                  size_t capacite, size_t* nombre);

/* The French text of a status. */
JOURS_OUVRABLES_API const char* jo_message(int statut);

#ifdef __cplusplus
}
#endif

#endif
