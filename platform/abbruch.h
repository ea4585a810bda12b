// Abbruch: when SIGINT, SIGTERM or SIGHUP end the program, the temporary files of the
// SichereDatei objects still being written are removed first; the program then ends by the
// signal as it would have without us (its default action, status 128 + signal in a shell).
#pragma once

namespace velmora {

// Installs the handlers; a signal that is ignored (nohup) stays ignored. Called once by a
// program's main before it writes files.
void AbbruchSignaleAbfangen();

// The registry the handler reads: the one piece of global mutable state of the program, since a
// signal handler gets no argument and may touch nothing but lock-free atomics and fixed memory.
// Used by SichereDatei only.
namespace zwischendateien {
// Remembers `pfad` for removal on a signal; the slot, or -1 when all are taken or the path is
// too long (the file is then not removed on a signal, nothing else changes).
int Merken(const char* pfad) noexcept;
void Vergessen(int platz) noexcept;
}  // namespace zwischendateien

}  // namespace velmora
