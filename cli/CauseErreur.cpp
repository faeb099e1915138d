/*
 * Turns an errno value into a short French phrase, and falls back to the errno's symbolic name or
 * its number when no phrase exists.
 */
#include "cli/CauseErreur.h"

#include <cerrno>
#include <cstring>

#include "core/Rapport.h"

namespace ouvrables {

std::string CauseSysteme(int numero) {
    switch (numero) {
        // Zero means no error was recorded, so the text is empty rather than a phrase.
        case 0:
            return {};
        case EISDIR:
            return "c'est un dossier";
        case ENOSPC:
            return "disque plein";
        case EDQUOT:
            return "quota de disque dépassé";
        case EFBIG:
            return "fichier trop grand";
        case EPIPE:
            return "tube fermé";
        case EBADF:
            return "descripteur fermé ou mal ouvert";
        case EIO:
            return "erreur d'entrée-sortie du périphérique";
        case EACCES:
        case EPERM:
            return "permission refusée";
        case ECONNRESET:
            return "connexion coupée";
        case ENXIO:
        case ENODEV:
            return "périphérique absent";
        case EINVAL:
            return "descripteur qui ne se lit ou ne s'écrit pas ainsi";
        case EROFS:
            return "système de fichiers en lecture seule";
        default: {
            // This GNU extension returns null for a number it doesn't know; the number itself is
            // then written, since building a std::string from null is undefined.
            const char* nom = strerrorname_np(numero);
            return "erreur système " + (nom != nullptr ? std::string(nom) : Decimal(numero));
        }
    }
}

}  // namespace ouvrables
