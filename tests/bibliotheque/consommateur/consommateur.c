/* The same through the C interface, built with pkg-config. */
#include <jours-ouvrables.h>
#include <stdio.h>

/* Exits with 1 when there is no handle or a query fails, 2 when the rules are refused, and 0 after
   printing the count and the deadline. */
int main(int argc, char **argv) {
    jo_regles *regles = jo_regles_lire(argc > 1 ? argv[1] : "");
    if (regles == NULL) return 1;
    if (jo_regles_statut(regles) != JO_OK) {
        /* Printed before the handle is freed, since the message belongs to it. */
        fprintf(stderr, "%s\n", jo_regles_message(regles));
        jo_regles_liberer(regles);
        return 2;
    }
    int32_t n = 0;
    jo_date echeance;
    const jo_date debut = {2024, 1, 1}, fin = {2024, 12, 31}, avril = {2024, 4, 30};
    if (jo_compter(regles, debut, fin, &n) != JO_OK ||
        jo_ajouter(regles, 1, avril, &echeance) != JO_OK)
        return 1;
    printf("%d %04d-%02d-%02d\n", (int)n, echeance.annee, echeance.mois, echeance.jour);
    jo_regles_liberer(regles);
    return 0;
}
