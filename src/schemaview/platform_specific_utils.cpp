#include "schemaview/platform_specific_utils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

#include "runtime/text_limits.h"

namespace zareva::schemaview {

namespace {

[[noreturn]] void fail(const std::string& path, int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case EACCES:
    case EPERM:
      throw FileReadError(path);
    default:
      throw FileReadError(std::system_category().message(error));
  }
}

[[noreturn]] void refuse(const std::string& path, const char* reason) {
  throw FileReadError(path + " (" + reason + ")");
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

// The ranges a well-formed sequence allows for its second byte (the later ones are 80..BF), and
// how many bytes follow the lead byte; 0 for a byte that cannot start a sequence.
struct Lead {
  int trailing;
  unsigned char low, high;
};

Lead leadOf(unsigned char b) {
  if (b >= 0xC2 && b <= 0xDF) return {1, 0x80, 0xBF};
  if (b == 0xE0) return {2, 0xA0, 0xBF};
  if (b == 0xED) return {2, 0x80, 0x9F};
  if (b >= 0xE1 && b <= 0xEF) return {2, 0x80, 0xBF};
  if (b == 0xF0) return {3, 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3) return {3, 0x80, 0xBF};
  if (b == 0xF4) return {3, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

std::string decodeUtf8Lossy(std::string_view in) {
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(in.size());
  std::size_t i = 0;
  while (i < in.size()) {
    const auto b = static_cast<unsigned char>(in[i]);
    if (b < 0x80) {
      std::size_t j = i + 1;
      while (j < in.size() && static_cast<unsigned char>(in[j]) < 0x80) ++j;
      out.append(in.substr(i, j - i));
      i = j;
      continue;
    }
    const Lead lead = leadOf(b);
    std::size_t j = i + 1;
    int seen = 0;
    while (seen < lead.trailing && j < in.size()) {
      const auto c = static_cast<unsigned char>(in[j]);
      const unsigned char low = seen == 0 ? lead.low : 0x80, high = seen == 0 ? lead.high : 0xBF;
      if (c < low || c > high) break;
      ++j;
      ++seen;
    }
    if (lead.trailing > 0 && seen == lead.trailing) {
      out.append(in.substr(i, j - i));
    } else {
      out.append(kReplacement);
    }
    i = j;
  }
  return out;
}

std::string PlatformSpecificUtils::readFile(const std::string& path) {
  // No file has a name with NUL in it; the system call would stop reading the name there.
  if (path.find('\0') != std::string::npos) throw FileReadError(path);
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
  return decodeUtf8Lossy(bytes);
}

}  // namespace zareva::schemaview
