#include "CString.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cstdio>
#include <cwctype>
#include <ostream>
#include <vector>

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
    if (!ok) { out += L'\uFFFD'; ++i; continue; }
    out += static_cast<wchar_t>(cp);
    i += extra + 1;
  }
  return out;
}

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

// Whether a format has a floating-point conversion (only those can print a negative zero).
bool HasFloatConversion(const char* fmt) {
  for (const char* p = fmt; *p; ++p) {
    if (*p != '%') continue;
    ++p;
    if (*p == '%') continue;
    while (*p && !std::strchr("diouxXeEfFgGaAcspn", *p)) ++p;
    if (*p && std::strchr("eEfFgGaA", *p)) return true;
    if (!*p) break;
  }
  return false;
}

// A number that rounds to zero shows without a sign: "-0.00" is "0.00", "-0" is "0". A minus
// that follows a letter or digit (a range, a date) is no sign.
std::string DropNegativeZeros(std::string s) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '-' || (i > 0 && (std::isalnum(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == '.'))) continue;
    size_t j = i + 1;
    bool digit = false, nonzero = false;
    while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == '.')) {
      digit = digit || s[j] != '.';
      nonzero = nonzero || (s[j] >= '1' && s[j] <= '9');
      ++j;
    }
    if (!digit || nonzero) continue;
    if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {  // the exponent of a zero says nothing
      size_t k = j + 1;
      if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
      while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) ++k;
      j = k;
    }
    if (j < s.size() && std::isalnum(static_cast<unsigned char>(s[j]))) continue;
    s.erase(i, 1);
  }
  return s;
}

}  // namespace

CString CString::FormatV(const char* fmt, va_list ap) {
  va_list ap2;
  va_copy(ap2, ap);
  char small[256];
  int n = std::vsnprintf(small, sizeof small, fmt, ap);
  if (n < 0) { va_end(ap2); return CString(); }
  std::string out;
  if (static_cast<size_t>(n) < sizeof small) {
    out.assign(small, static_cast<size_t>(n));
  } else {
    std::vector<char> big(static_cast<size_t>(n) + 1);
    std::vsnprintf(big.data(), big.size(), fmt, ap2);
    out.assign(big.data(), static_cast<size_t>(n));
  }
  va_end(ap2);
  return CString(HasFloatConversion(fmt) ? DropNegativeZeros(std::move(out)) : out);
}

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
  n = std::clamp(n, 0, GetLength());
  return CString(m_s.substr(0, static_cast<size_t>(n)));
}
CString CString::Right(int n) const {
  n = std::clamp(n, 0, GetLength());
  return CString(m_s.substr(m_s.size() - static_cast<size_t>(n)));
}
CString CString::Mid(int first) const {
  first = std::clamp(first, 0, GetLength());
  return CString(m_s.substr(static_cast<size_t>(first)));
}
CString CString::Mid(int first, int n) const {
  first = std::clamp(first, 0, GetLength());
  n = std::clamp(n, 0, GetLength() - first);
  return CString(m_s.substr(static_cast<size_t>(first), static_cast<size_t>(n)));
}
int CString::Find(wchar_t c, int start) const {
  if (start < 0 || start > GetLength()) return -1;
  auto p = m_s.find(c, static_cast<size_t>(start));
  return p == std::wstring::npos ? -1 : static_cast<int>(p);
}
int CString::Find(const CString& s, int start) const {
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
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::MakeUpper() {
  for (auto& c : m_s) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
  return *this;
}
CString& CString::MakeLower() {
  for (auto& c : m_s) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  return *this;
}
int CString::Replace(const CString& from, const CString& to) {
  if (from.m_s.empty()) return 0;
  int count = 0;
  size_t pos = 0;
  while ((pos = m_s.find(from.m_s, pos)) != std::wstring::npos) {
    m_s.replace(pos, from.m_s.size(), to.m_s);
    pos += to.m_s.size();
    ++count;
  }
  return count;
}
int CString::CompareNoCase(const CString& o) const {
  CString a(*this), b(o);
  a.MakeLower();
  b.MakeLower();
  return a.m_s.compare(b.m_s);
}

void PrintTo(const CString& s, std::ostream* os) { *os << '"' << s.Utf8() << '"'; }
