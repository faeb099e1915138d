// Why a read or a write failed, in French, from the errno the system gave.
#pragma once

#include <string>

namespace ouvrables {

// "c'est un dossier", "disque plein", "tube fermé"...; for an errno without
// a French text, its symbolic name ("erreur système EXDEV"); empty for 0.
std::string CauseSysteme(int numero);

}  // namespace ouvrables
