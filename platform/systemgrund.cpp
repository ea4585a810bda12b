/*
 * Translates an errno value into a German clause without capital or full stop, because callers set
 * it between a colon and their own period.
 */
#include "platform/systemgrund.h"

#include <cerrno>

namespace velmora {

std::string Systemgrund(int fehlernummer) {
  switch (fehlernummer) {
    // Untersuchen accepts a missing target, so ENOENT from its checks means the folder.
    case ENOENT: return "der Ordner fehlt";
    case ENOTDIR: return "ein Teil des Pfades ist kein Ordner";
    case EACCES:
    case EPERM: return "keine Schreibberechtigung";
    case EROFS: return "das Dateisystem ist schreibgeschützt";
    case ENOSPC:
    case EDQUOT: return "der Datenträger ist voll";
    case EISDIR: return "dort liegt ein Ordner";
    case ELOOP: return "dort liegt ein symbolischer Verweis";
    case EEXIST: return "die Datei gibt es schon";
    case ENAMETOOLONG: return "der Name ist zu lang";
    case EIO: return "Ein-/Ausgabefehler des Datenträgers";
    case EMFILE:
    case ENFILE: return "zu viele offene Dateien";
    // Unlisted errors keep their number, so EINVAL reads "Systemfehler 22" on Linux.
    default: return "Systemfehler " + std::to_string(fehlernummer);
  }
}

}  // namespace velmora
