/*
 * Runs programs for tests through POSIX calls and turns their wait status into an exit code or
 * signal. A shell command is read to its end before its status is collected; a spawned process
 * runs alongside the test until it is waited for.
 */
#include "platform/testhilfe.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

extern char** environ;

namespace velmora::test {

namespace {
// Exit code 3 gives {3, 0}, death by SIGTERM {-1, 15}; any other status keeps the defaults {-1,
// 0}.
Ende EndeVon(int status) {
  if (WIFEXITED(status)) return {WEXITSTATUS(status), 0};
  if (WIFSIGNALED(status)) return {-1, WTERMSIG(status)};
  return {};
}
}  // namespace

void FifoAnlegen(const std::filesystem::path& pfad) {
  if (::mkfifo(pfad.c_str(), 0644) != 0) std::abort();
}

unsigned UmaskSetzen(unsigned maske) { return ::umask(static_cast<mode_t>(maske)); }

Ausgabe ShellAusfuehren(const std::string& befehl) {
  Ausgabe a;
  std::unique_ptr<FILE, int (*)(FILE*)> rohr(::popen(befehl.c_str(), "r"), ::pclose);
  if (!rohr) std::abort();
  std::array<char, 4096> puffer;
  while (std::size_t n = std::fread(puffer.data(), 1, puffer.size(), rohr.get())) a.text.append(puffer.data(), n);
  // release() gives up ownership first, or the deleter would close the pipe a second time.
  a.ende = EndeVon(::pclose(rohr.release()));
  return a;
}

Prozess::Prozess(const std::vector<std::string>& argumente) {
  std::vector<char*> argv;
  for (const auto& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t umleitung;
  posix_spawn_file_actions_init(&umleitung);
  posix_spawn_file_actions_addopen(&umleitung, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&umleitung, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // argv[0] is taken as a path, without a search of PATH.
  if (::posix_spawn(&pid_, argv[0], &umleitung, nullptr, argv.data(), environ) != 0) std::abort();
  posix_spawn_file_actions_destroy(&umleitung);
}

Prozess::~Prozess() {
  if (pid_ > 0) Warten();
}

void Prozess::Beenden() { ::kill(pid_, SIGTERM); }

Ende Prozess::Warten() {
  int status = 0;
  if (::waitpid(pid_, &status, 0) != pid_) std::abort();
  // Marks the child as collected, so that the destructor does not wait again.
  pid_ = -1;
  return EndeVon(status);
}

}  // namespace velmora::test
