#include "schemaview/platform_specific_utils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

#include "runtime/text_limits.h"
#include "runtime/utf16.h"

namespace zareva::schemaview {

namespace {

[[noreturn]] void refuse(const std::string& path, const std::string& reason) {
  throw FileReadError(path + " (" + reason + ")");
}

[[noreturn]] void fail(const std::string& path, int error) {
  refuse(path, std::system_category().message(error));
}

constexpr const char* kTooLarge = "larger than 2147483647 bytes";
static_assert(runtime::kLargestText == 2147483647);

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { ::close(fd_); }
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::string PlatformSpecificUtils::readFile(const std::string& path) {
  // No file has a name with NUL in it; the system call would stop reading the name there.
  if (path.find('\0') != std::string::npos) fail(path, ENOENT);
  int fd;
  do {
    // Not blocking, so that opening a FIFO does not wait for a writer.
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) fail(path, errno);
  const Descriptor file(fd);
  struct stat status{};
  if (::fstat(file.get(), &status) != 0) fail(path, errno);
  // A FIFO would block for ever, a device such as /dev/zero never end.
  if (S_ISDIR(status.st_mode)) fail(path, EISDIR);
  if (!S_ISREG(status.st_mode)) refuse(path, "not a regular file");
  if (static_cast<std::uint64_t>(status.st_size) > runtime::kLargestText) refuse(path, kTooLarge);
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(path, errno);
    }
    // The file may have grown since it was looked at.
    if (bytes.size() + static_cast<std::size_t>(n) > runtime::kLargestText) refuse(path, kTooLarge);
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return runtime::decodeUtf8Lossy(bytes);
}

}  // namespace zareva::schemaview
