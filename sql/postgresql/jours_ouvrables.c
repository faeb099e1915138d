/* The PostgreSQL extension: jours_ouvres, echeance, est_travaille and feries
 * on the date type, over the library's C interface (which lets nothing be
 * thrown through PostgreSQL's frames).
 *
 * A call site reads its rules text once and keeps the handle in fn_extra,
 * in the function's memory context, which frees the handle when it goes;
 * a rules argument that changes from row to row is read again.
 *
 * The library speaks UTF-8: rules texts go to it in UTF-8, and its names
 * and messages come back into the database's encoding. */
#include "postgres.h"

#include "datatype/timestamp.h"
#include "fmgr.h"
#include "funcapi.h"
#include "mb/pg_wchar.h"
#include "utils/builtins.h"
#include "utils/date.h"
#include "utils/datetime.h"
#include "utils/memutils.h"
#include "utils/tuplestore.h"

#include "jours-ouvrables.h"

PG_MODULE_MAGIC;

PG_FUNCTION_INFO_V1(jours_ouvres);
PG_FUNCTION_INFO_V1(echeance);
PG_FUNCTION_INFO_V1(est_travaille);
PG_FUNCTION_INFO_V1(feries);

/* The largest |N| of a deadline, as the report tool takes it. */
#define DECALAGE_MAX 4000000

/* A UTF-8 text in the database's encoding. */
static char *vers_base(const char *utf8) {
    return pg_any_to_server(utf8, (int)strlen(utf8), PG_UTF8);
}

/* Raises an error whose message, written in UTF-8, is given as to psprintf. */
#define ERREUR(code, ...)                                                                  \
    ereport(ERROR, (errcode(code), errmsg("%s", vers_base(psprintf(__VA_ARGS__)))))

typedef struct ReglesGardees {
    char *texte; /* the text read, NUL-terminated, in the function's context */
    int longueur;
    jo_regles *regles;
    MemoryContextCallback liberation;
} ReglesGardees;

static void liberer_regles(void *arg) {
    ReglesGardees *gardees = (ReglesGardees *)arg;
    jo_regles_liberer(gardees->regles);
    gardees->regles = NULL;
}

static jo_regles *lire_regles(const char *texte) {
    jo_regles *regles = jo_regles_lire(texte);
    char *message;
    if (regles == NULL) ERREUR(ERRCODE_OUT_OF_MEMORY, "mémoire insuffisante");
    if (jo_regles_statut(regles) == JO_OK) return regles;
    message = pstrdup(jo_regles_message(regles));
    jo_regles_liberer(regles);
    ERREUR(ERRCODE_INVALID_PARAMETER_VALUE, "%s", message);
    return NULL; /* not reached */
}

/* The rules of argument `argument` of this call site: read on the first
 * call, or when the text differs from the one kept. */
static const jo_regles *regles_de_l_appel(FunctionCallInfo fcinfo, int argument) {
    text *argument_texte = PG_GETARG_TEXT_PP(argument);
    const char *texte = VARDATA_ANY(argument_texte);
    const int longueur = VARSIZE_ANY_EXHDR(argument_texte);
    ReglesGardees *gardees = (ReglesGardees *)fcinfo->flinfo->fn_extra;
    MemoryContext contexte = fcinfo->flinfo->fn_mcxt;

    if (gardees != NULL && gardees->regles != NULL && gardees->longueur == longueur &&
        memcmp(gardees->texte, texte, longueur) == 0)
        return gardees->regles;
    if (gardees == NULL) {
        gardees = MemoryContextAllocZero(contexte, sizeof(ReglesGardees));
        gardees->liberation.func = liberer_regles;
        gardees->liberation.arg = gardees;
        MemoryContextRegisterResetCallback(contexte, &gardees->liberation);
        fcinfo->flinfo->fn_extra = gardees;
    }
    {
        char *nouveau = MemoryContextAlloc(contexte, longueur + 1);
        const char *utf8 = pg_server_to_any(texte, longueur, PG_UTF8);
        jo_regles *lues;
        memcpy(nouveau, texte, longueur);
        nouveau[longueur] = '\0';
        lues = lire_regles(utf8 == texte ? nouveau : utf8);
        jo_regles_liberer(gardees->regles);
        if (gardees->texte != NULL) pfree(gardees->texte);
        gardees->regles = lues;
        gardees->texte = nouveau;
        gardees->longueur = longueur;
    }
    return gardees->regles;
}

static jo_date vers_jo(DateADT date) {
    jo_date jour;
    if (DATE_NOT_FINITE(date))
        ERREUR(ERRCODE_DATETIME_VALUE_OUT_OF_RANGE,
               "date infinie : les dates vont du 0001-01-01 au 9999-12-31");
    j2date(date + POSTGRES_EPOCH_JDATE, &jour.annee, &jour.mois, &jour.jour);
    if (jour.annee < 1 || jour.annee > 9999)
        ERREUR(ERRCODE_DATETIME_VALUE_OUT_OF_RANGE,
               "année hors limites dans « %s » : années acceptées de 0001 à 9999",
               DatumGetCString(DirectFunctionCall1(date_out, DateADTGetDatum(date))));
    return jour;
}

static DateADT depuis_jo(jo_date jour) {
    return date2j(jour.annee, jour.mois, jour.jour) - POSTGRES_EPOCH_JDATE;
}

static void statut_inattendu(int statut) {
    ERREUR(ERRCODE_INTERNAL_ERROR, "%s", jo_message(statut));
}

Datum jours_ouvres(PG_FUNCTION_ARGS) {
    const jo_regles *regles = regles_de_l_appel(fcinfo, 2);
    const jo_date debut = vers_jo(PG_GETARG_DATEADT(0));
    const jo_date fin = vers_jo(PG_GETARG_DATEADT(1));
    int32_t nombre = 0;
    const int statut = jo_compter(regles, debut, fin, &nombre);
    if (statut != JO_OK) statut_inattendu(statut);
    PG_RETURN_INT32(nombre);
}

Datum echeance(PG_FUNCTION_ARGS) {
    const jo_regles *regles = regles_de_l_appel(fcinfo, 2);
    const int32 n = PG_GETARG_INT32(0);
    const DateADT date = PG_GETARG_DATEADT(1);
    const jo_date depart = vers_jo(date);
    jo_date resultat;
    int statut;
    if (n < -DECALAGE_MAX || n > DECALAGE_MAX)
        ERREUR(ERRCODE_INVALID_PARAMETER_VALUE,
               "nombre de jours hors limites « %d » : N va de -4000000 à 4000000", n);
    statut = jo_ajouter(regles, n, depart, &resultat);
    if (statut == JO_HORS_CALENDRIER)
        ERREUR(ERRCODE_DATETIME_VALUE_OUT_OF_RANGE,
               "l'échéance de %d jours à partir du %04d-%02d-%02d tombe %s : les dates vont du "
               "0001-01-01 au 9999-12-31",
               n, depart.annee, depart.mois, depart.jour,
               n > 0 ? "après le 9999-12-31" : "avant le 0001-01-01");
    if (statut != JO_OK) statut_inattendu(statut);
    PG_RETURN_DATEADT(depuis_jo(resultat));
}

Datum est_travaille(PG_FUNCTION_ARGS) {
    const jo_regles *regles = regles_de_l_appel(fcinfo, 1);
    const jo_date date = vers_jo(PG_GETARG_DATEADT(0));
    int travaille = 0;
    const int statut = jo_est_travaille(regles, date, &travaille);
    if (statut != JO_OK) statut_inattendu(statut);
    PG_RETURN_BOOL(travaille != 0);
}

Datum feries(PG_FUNCTION_ARGS) {
    const int32 annee = PG_GETARG_INT32(0);
    const jo_regles *regles = regles_de_l_appel(fcinfo, 1);
    ReturnSetInfo *rsinfo = (ReturnSetInfo *)fcinfo->resultinfo;
    jo_ferie premiers[16];
    jo_ferie *liste = premiers;
    size_t nombre = 0;
    int statut;

    if (annee < 1 || annee > 9999)
        ERREUR(ERRCODE_DATETIME_VALUE_OUT_OF_RANGE,
               "année hors limites « %d » : années acceptées de 1 à 9999", annee);
    statut = jo_feries(regles, annee, premiers, lengthof(premiers), &nombre);
    if (statut == JO_CAPACITE) {
        liste = palloc(nombre * sizeof(jo_ferie));
        statut = jo_feries(regles, annee, liste, nombre, &nombre);
    }
    if (statut != JO_OK) statut_inattendu(statut);

    InitMaterializedSRF(fcinfo, 0);
    for (size_t i = 0; i < nombre; ++i) {
        Datum valeurs[3];
        bool nuls[3] = {false, false, false};
        valeurs[0] = DateADTGetDatum(depuis_jo(liste[i].date));
        valeurs[1] = CStringGetTextDatum(vers_base(liste[i].cle));
        valeurs[2] = CStringGetTextDatum(vers_base(liste[i].nom));
        tuplestore_putvalues(rsinfo->setResult, rsinfo->setDesc, valeurs, nuls);
    }
    return (Datum)0;
}
