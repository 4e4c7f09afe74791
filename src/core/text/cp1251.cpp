#include "core/text/cp1251.hpp"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

#include "core/text/utf8.hpp"

namespace natlight {

namespace {

// One conversion descriptor per call: nothing shared between callers.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts all of `in`; at a sequence it cannot take, writes '?' and skips
  // `skip(in)` bytes of the input.
  template <typename Skip>
  std::string Run(std::string_view in, Skip skip) {
    std::string out;
    out.reserve(in.size() * 2 + 4);
    char buffer[256];
    char* src = const_cast<char*>(in.data());
    std::size_t src_left = in.size();
    while (src_left > 0) {
      char* dst = buffer;
      std::size_t dst_left = sizeof buffer;
      const std::size_t rc = iconv(cd_, &src, &src_left, &dst, &dst_left);
      out.append(buffer, static_cast<std::size_t>(dst - buffer));
      if (rc != static_cast<std::size_t>(-1)) continue;
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL (a cut sequence at the end): replace and go on.
      out += '?';
      const std::size_t n = std::min(src_left, skip(std::string_view(src, src_left)));
      src += n;
      src_left -= n;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
  }

 private:
  iconv_t cd_;
};

// Without the converter only ASCII is certain to mean the same on both sides.
std::string AsciiOnly(std::string_view in) {
  std::string out(in);
  for (char& c : out)
    if (static_cast<unsigned char>(c) >= 0x80) c = '?';
  return out;
}

}  // namespace

std::string Utf8ToCp1251(std::string_view utf8) {
  Converter c("CP1251", "UTF-8");
  if (!c.ok()) return AsciiOnly(utf8);
  return c.Run(utf8, Utf8SequenceLength);
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
  Converter c("UTF-8", "CP1251");
  if (!c.ok()) return AsciiOnly(cp1251);
  return c.Run(cp1251, [](std::string_view) { return std::size_t{1}; });
}

}  // namespace natlight
