// What a screen reader finds in a drop-down list that has a name of its own.
#pragma once

namespace ouvrables {

// On Linux Qt names a non-editable combo box by its current choice, and
// leaves its label to a relation. Installed once for the application, this
// names such a box by its accessible name when one is set (« Semaine »), its
// current choice being its value, as a picker's date is.
void InstallerAccessibiliteListe();

}  // namespace ouvrables
