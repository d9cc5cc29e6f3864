/*
 * Text is held as wide characters and crosses to and from UTF-8 through FromUtf8 and ToUtf8.
 * Format, AppendFormat and Formatted just gather their arguments for FormatV, which walks the
 * format byte by byte, hands each conversion to snprintf through FormatOne or FormatFloating, and
 * decodes the joined UTF-8 result at the end. The cutting methods clamp their arguments instead of
 * throwing, and the searches answer -1 when nothing is found.
 */
#include "CString.h"

#include <sys/types.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <cwctype>
#include <ostream>
#include <vector>

// The lead byte gives the number of continuation bytes, each of which adds six bits. E2 82 AC
// starts with cp = 2, becomes 0x82 and ends as 0x20AC.
std::wstring CString::FromUtf8(std::string_view s) {
  std::wstring out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp;
    size_t extra;
    if (c < 0x80) { cp = c; extra = 0; }
    else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
    else { out += L'\uFFFD'; ++i; continue; }
    bool ok = true;
    for (size_t k = 1; k <= extra; ++k) {
      if (i + k >= s.size()) { ok = false; break; }
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) { ok = false; break; }
      cp = (cp << 6) | (cc & 0x3F);
    }
    // A broken sequence costs one byte only, so the byte that broke it is read again as a possible
    // start: C3 41 gives U+FFFD and then "A".
    if (!ok) { out += L'\uFFFD'; ++i; continue; }
    // One element holds a whole code point, so this relies on a wchar_t wider than 16 bits for
    // values from 0x10000 up.
    out += static_cast<wchar_t>(cp);
    i += extra + 1;
  }
  return out;
}

// Each element is taken as a complete code point; surrogate pairs are not joined. 0xE9 falls in
// the two-byte range and becomes C3 A9.
std::string CString::ToUtf8(std::wstring_view s) {
  std::string out;
  out.reserve(s.size());
  for (wchar_t wc : s) {
    auto cp = static_cast<char32_t>(wc);
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

namespace {

// The word every dialog, table and picture shows for a number no run can use.
constexpr const char* kUnusableNumber = "N/A";
// A number whose digits run past this is no value of a project; the widest real one, "%.15g" of
// a double, takes 23.
constexpr std::size_t kMaxNumberChars = 24;

// Runs snprintf twice, first to measure and then to write, so no output is cut. T must be the type
// the directive names, because the value passes through a variadic call. An error and an empty
// result both give an empty string.
template <class T>
std::string FormatOne(const std::string& directive, T value) {
  const int n = std::snprintf(nullptr, 0, directive.c_str(), value);
  if (n <= 0) return std::string();
  // The extra character is room for snprintf's terminating null, which the resize below takes off
  // again.
  std::string out(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(out.data(), out.size(), directive.c_str(), value);
  out.resize(static_cast<std::size_t>(n));
  return out;
}

// Whether a formatted number shows no digit but zeros before its exponent.
bool IsZeroMantissa(const std::string& shown) {
  for (const char c : shown) {
    // Exponent digits must not count: "0.00e+05" is still a zero.
    if (c == 'e' || c == 'E') break;
    if (c >= '1' && c <= '9') return false;
  }
  return true;
}

// One floating conversion: as printf gives it, or the unusable word (in the same field width)
// for a value that is not finite or whose digits would fill a screen.
template <class T>
std::string FormatFloating(const std::string& flags, int width, const std::string& rest, T value) {
  // A number that rounds to zero shows without a sign: "-0.00" is "0.00".
  const bool hex = rest.back() == 'a' || rest.back() == 'A';
  // Infinity is kept out because "-inf" has no digit from 1 to 9 and would pass for zero. Hex
  // forms are kept out because "e" is a digit there. With "%.2f", -0.004 gives "-0.00", so the
  // value becomes plain 0 before the real formatting.
  if (std::isfinite(static_cast<long double>(value)) && std::signbit(value) && !hex &&
      IsZeroMantissa(FormatOne("%" + rest, value)))
    value = T(0);
  // Measured without the width, so padding does not count against the limit: 1.5 under "%30.2f"
  // has 4 characters and stays, while 1e30 under "%.2f" has 34 and is replaced.
  const std::string bare = FormatOne("%" + flags + rest, value);
  if (std::isfinite(static_cast<long double>(value)) && bare.size() <= kMaxNumberChars)
    return width > 0 ? FormatOne("%" + flags + std::to_string(width) + rest, value) : bare;
  // Only the "-" flag is carried over, since sign and zero-padding flags have no meaning for a
  // word.
  const bool left = flags.find('-') != std::string::npos;
  return FormatOne(std::string(left ? "%-" : "%") + std::to_string(width) + "s", kUnusableNumber);
}

}  // namespace

// printf's formatting, one conversion at a time, so that every floating conversion goes through
// FormatFloating.
CString CString::FormatV(const char* fmt, va_list ap) {
  va_list args;
  // Reading from a copy leaves the caller's list where it was; the caller still ends its own.
  va_copy(args, ap);
  std::string out;
  const char* p = fmt;
  while (*p) {
    if (*p != '%') {
      out += *p++;
      continue;
    }
    ++p;
    if (*p == '%') {
      out += '%';
      ++p;
      continue;
    }
    std::string flags;
    while (*p && std::strchr("-+ #0'", *p)) flags += *p++;
    // The width is kept apart from the flags because FormatFloating needs the conversion without
    // it. A "*" must be read here, before precision and value, as the arguments come in that
    // order.
    int width = 0;
    if (*p == '*') {
      width = va_arg(args, int);
      // A negative "*" width means left-aligned: -8 becomes the flag "-" and width 8.
      if (width < 0) {
        flags += '-';
        width = -width;
      }
      ++p;
    } else {
      while (*p >= '0' && *p <= '9') width = width * 10 + (*p++ - '0');
    }
    // Empty means no precision was given, which differs from ".0"; a lone "." becomes ".0".
    std::string precision;
    if (*p == '.') {
      ++p;
      int digits = 0;
      if (*p == '*') {
        digits = va_arg(args, int);
        ++p;
      } else {
        while (*p >= '0' && *p <= '9') digits = digits * 10 + (*p++ - '0');
      }
      // A negative precision is taken as if it were left out.
      if (digits >= 0) precision = "." + std::to_string(digits);
    }
    std::string length;
    while (*p && std::strchr("hlLqjzt", *p)) length += *p++;
    const char conversion = *p;
    if (!conversion) break;
    ++p;
    // For "%-8.2f" the flags are "-", the width is 8, rest is ".2f" and directive is the whole
    // "%-8.2f".
    const std::string rest = precision + length + conversion;
    const std::string directive = "%" + flags + (width > 0 ? std::to_string(width) : std::string()) + rest;
    // Each branch must take exactly the type its length letters name, or this and later arguments
    // are misread. "h" and "hh" end in the int branches because smaller integers are promoted to
    // int in a variadic call.
    switch (conversion) {
      case 'd':
      case 'i':
        if (length == "l") out += FormatOne(directive, va_arg(args, long));
        else if (length == "ll" || length == "q") out += FormatOne(directive, va_arg(args, long long));
        else if (length == "j") out += FormatOne(directive, va_arg(args, intmax_t));
        else if (length == "z") out += FormatOne(directive, va_arg(args, ssize_t));
        else if (length == "t") out += FormatOne(directive, va_arg(args, ptrdiff_t));
        else out += FormatOne(directive, va_arg(args, int));
        break;
      case 'o':
      case 'u':
      case 'x':
      case 'X':
        if (length == "l") out += FormatOne(directive, va_arg(args, unsigned long));
        else if (length == "ll" || length == "q") out += FormatOne(directive, va_arg(args, unsigned long long));
        else if (length == "j") out += FormatOne(directive, va_arg(args, uintmax_t));
        else if (length == "z") out += FormatOne(directive, va_arg(args, size_t));
        else if (length == "t") out += FormatOne(directive, va_arg(args, ptrdiff_t));
        else out += FormatOne(directive, va_arg(args, unsigned int));
        break;
      case 'c':
        if (length == "l") out += FormatOne(directive, va_arg(args, wint_t));
        else out += FormatOne(directive, va_arg(args, int));
        break;
      case 's':
        if (length == "l") out += FormatOne(directive, va_arg(args, const wchar_t*));
        else out += FormatOne(directive, va_arg(args, const char*));
        break;
      case 'p': out += FormatOne(directive, va_arg(args, void*)); break;
      // The pointer is still taken from the list, so the conversions after it get their own
      // arguments.
      case 'n': (void)va_arg(args, void*); break;  // nothing is written back
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
      case 'a':
      case 'A':
        if (length == "L") out += FormatFloating(flags, width, rest, va_arg(args, long double));
        else out += FormatFloating(flags, width, rest, va_arg(args, double));
        break;
      default:  // not a conversion: shown as written
        // No argument is taken for an unknown letter.
        out += "%" + flags + (width > 0 ? std::to_string(width) : std::string()) + rest;
        break;
    }
  }
  va_end(args);
  return CString(out);
}

// The new text is complete before it replaces the old, so the string's own text may be among the
// arguments.
void CString::Format(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  *this = FormatV(fmt, ap);
  va_end(ap);
}

void CString::AppendFormat(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  *this += FormatV(fmt, ap);
  va_end(ap);
}

CString CString::Formatted(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  CString r = FormatV(fmt, ap);
  va_end(ap);
  return r;
}

CString CString::Left(int n) const {
  // Left(-1) is empty and Left(99) of "abc" is "abc".
  n = std::clamp(n, 0, GetLength());
  return CString(m_s.substr(0, static_cast<size_t>(n)));
}
CString CString::Right(int n) const {
  // Without the upper limit the subtraction below would wrap around to a huge position and substr
  // would throw.
  n = std::clamp(n, 0, GetLength());
  return CString(m_s.substr(m_s.size() - static_cast<size_t>(n)));
}
CString CString::Mid(int first) const {
  // A start equal to the length is allowed and gives an empty string; substr throws for anything
  // beyond.
  first = std::clamp(first, 0, GetLength());
  return CString(m_s.substr(static_cast<size_t>(first)));
}
CString CString::Mid(int first, int n) const {
  first = std::clamp(first, 0, GetLength());
  // Must follow the clamp of first, on which the limit depends: Mid(3, 10) of "abcde" has 2
  // characters left and gives "de".
  n = std::clamp(n, 0, GetLength() - first);
  return CString(m_s.substr(static_cast<size_t>(first), static_cast<size_t>(n)));
}
int CString::Find(wchar_t c, int start) const {
  if (start < 0 || start > GetLength()) return -1;
  auto p = m_s.find(c, static_cast<size_t>(start));
  return p == std::wstring::npos ? -1 : static_cast<int>(p);
}
int CString::Find(const CString& s, int start) const {
  // A start at the very end is valid, and an empty s is found there.
  if (start < 0 || start > GetLength()) return -1;
  auto p = m_s.find(s.m_s, static_cast<size_t>(start));
  return p == std::wstring::npos ? -1 : static_cast<int>(p);
}
int CString::ReverseFind(wchar_t c) const {
  auto p = m_s.rfind(c);
  return p == std::wstring::npos ? -1 : static_cast<int>(p);
}
CString& CString::TrimLeft() {
  size_t i = 0;
  while (i < m_s.size() && std::iswspace(static_cast<wint_t>(m_s[i]))) ++i;
  m_s.erase(0, i);
  return *this;
}
CString& CString::TrimRight() {
  size_t n = m_s.size();
  while (n > 0 && std::iswspace(static_cast<wint_t>(m_s[n - 1]))) --n;
  m_s.resize(n);
  return *this;
}
// The right end goes first, so that the erase at the front has fewer characters to move.
CString& CString::Trim() { return TrimRight().TrimLeft(); }
// Maps one character to one, so the length never changes.
CString& CString::MakeUpper() {
  for (auto& c : m_s) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
  return *this;
}
CString& CString::MakeLower() {
  for (auto& c : m_s) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  return *this;
}
int CString::Replace(const CString& from, const CString& to) {
  // An empty pattern matches at every position, and the loop would not end.
  if (from.m_s.empty()) return 0;
  int count = 0;
  size_t pos = 0;
  while ((pos = m_s.find(from.m_s, pos)) != std::wstring::npos) {
    m_s.replace(pos, from.m_s.size(), to.m_s);
    // Continues behind the inserted text, so it is not searched again: replacing "a" by "aa" in
    // "aba" gives "aabaa" and a count of 2.
    pos += to.m_s.size();
    ++count;
  }
  return count;
}
// Lowers two copies and compares those, so neither string changes. Zero means equal, and otherwise
// the sign gives the order.
int CString::CompareNoCase(const CString& o) const {
  CString a(*this), b(o);
  a.MakeLower();
  b.MakeLower();
  return a.m_s.compare(b.m_s);
}

void PrintTo(const CString& s, std::ostream* os) { *os << '"' << s.Utf8() << '"'; }
