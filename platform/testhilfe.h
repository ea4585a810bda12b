// Test support for what std::filesystem and the standard library cannot do: make a FIFO, set the
// umask, run a program and signal it. For tests only (library velmora_platform_test).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::test {

void FifoAnlegen(const std::filesystem::path& pfad);  // aborts the test program on failure

// Sets the umask; returns the one before.
unsigned UmaskSetzen(unsigned maske);

// How a program ended: its exit status, or the signal that ended it.
struct Ende {
  int status = -1;  // -1 when a signal ended it
  int signal = 0;
};

// Runs `befehl` in the shell and returns what it wrote to standard output, and how it ended.
struct Ausgabe {
  std::string text;
  Ende ende;
};
Ausgabe ShellAusfuehren(const std::string& befehl);

// A program started with `argumente` (the first is its path), its output discarded.
class Prozess {
 public:
  explicit Prozess(const std::vector<std::string>& argumente);
  ~Prozess();  // waits for it
  Prozess(const Prozess&) = delete;
  Prozess& operator=(const Prozess&) = delete;

  void Beenden();  // sends SIGTERM
  Ende Warten();

 private:
  int pid_ = -1;
};

}  // namespace velmora::test
