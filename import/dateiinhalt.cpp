#include "import/dateiinhalt.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

namespace velmora {

namespace {

// The descriptor of an open file, closed when it goes.
class Deskriptor {
 public:
  explicit Deskriptor(int fd) : fd_(fd) {}
  ~Deskriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Deskriptor(const Deskriptor&) = delete;
  Deskriptor& operator=(const Deskriptor&) = delete;
  int Fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

Dateiinhalt::Dateiinhalt(const std::filesystem::path& datei) {
  // The descriptor's own status says what the file is and how large: the year change reads a
  // file every time, and each look-up by name is a system call more.
  const Deskriptor fd(::open(datei.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  struct stat status {};
  if (fd.Fd() < 0 || ::fstat(fd.Fd(), &status) != 0 || !S_ISREG(status.st_mode)) return;
  try {
    // Room for the size the file had a moment ago and one byte more, to see it end there.
    Lesen(fd.Fd(), static_cast<std::size_t>(status.st_size) + 1);
  } catch (const std::bad_alloc&) {
    // A file larger than the memory is no year file; it counts as unreadable.
    bytes_.reset();
    groesse_ = 0;
    return;
  }
  // A read error ends the bytes there, as the end of the file would.
  offen_ = true;
}

void Dateiinhalt::Lesen(int fd, std::size_t platz) {
  // The buffer is not cleared first: the file overwrites it. A file that has grown meanwhile is
  // read on in larger pieces.
  bytes_ = std::make_unique_for_overwrite<char[]>(platz);
  for (;;) {
    const ssize_t n = ::read(fd, bytes_.get() + groesse_, platz - groesse_);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    groesse_ += static_cast<std::size_t>(n);
    if (groesse_ < platz) continue;
    auto groesser = std::make_unique_for_overwrite<char[]>(platz * 2);
    std::memcpy(groesser.get(), bytes_.get(), groesse_);
    bytes_ = std::move(groesser);
    platz *= 2;
  }
}

}  // namespace velmora
