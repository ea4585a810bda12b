// KurzerLauf: memory for a program that runs for a moment and exits (velmora-render). Blocks it
// gives back stay with the process, so the next block of that size reuses pages the kernel has
// already handed out instead of taking fresh ones.
#pragma once

namespace velmora {

// Called once at the start of main, before anything large is allocated.
void SpeicherBehalten();

}  // namespace velmora
