// CString: the framework string. Holds Unicode text as wide characters; narrow
// literals in the program's sources are UTF-8. Formatting is always in the C locale.
#pragma once

#include <cstdarg>
#include <iosfwd>
#include <string>
#include <string_view>

// Wraps a single std::wstring and converts implicitly from narrow, wide and standard strings, so
// that all of them can be mixed in calls and expressions. Narrow input is decoded on the way in,
// and Utf8 encodes on the way out. Positions and lengths count wide characters, not bytes, and are
// int, so -1 can stand for "not found".
class CString {
 public:
  CString() = default;
  // A null pointer gives an empty string, here and in the narrow constructor and the two pointer
  // assignments.
  CString(const wchar_t* s) : m_s(s ? s : L"") {}
  CString(const std::wstring& s) : m_s(s) {}
  CString(std::wstring&& s) : m_s(std::move(s)) {}
  CString(const char* utf8) : m_s(FromUtf8(utf8 ? utf8 : "")) {}
  CString(const std::string& utf8) : m_s(FromUtf8(utf8)) {}
  // A count of zero or less gives an empty string; cast directly, -1 would be an enormous size.
  CString(wchar_t ch, int count) : m_s(count > 0 ? static_cast<size_t>(count) : 0, ch) {}

  int GetLength() const { return static_cast<int>(m_s.size()); }
  bool IsEmpty() const { return m_s.empty(); }
  void Empty() { m_s.clear(); }
  // Throws std::out_of_range for a bad index, including one equal to the length. A negative index
  // turns into a huge size_t and is caught too.
  wchar_t GetAt(int i) const { return m_s.at(static_cast<size_t>(i)); }
  wchar_t operator[](int i) const { return GetAt(i); }
  void SetAt(int i, wchar_t c) { m_s.at(static_cast<size_t>(i)) = c; }

  // The pointer lasts only until the string is changed or destroyed, so it must not be kept from a
  // temporary.
  operator const wchar_t*() const { return m_s.c_str(); }
  // For "%ls" arguments, where a variadic call does not apply the implicit conversion.
  const wchar_t* GetString() const { return m_s.c_str(); }
  const std::wstring& wstr() const { return m_s; }
  std::wstring& wstr() { return m_s; }
  std::string Utf8() const { return ToUtf8(m_s); }

  CString& operator=(const wchar_t* s) { m_s = s ? s : L""; return *this; }
  CString& operator=(const char* s) { m_s = FromUtf8(s ? s : ""); return *this; }
  CString& operator+=(const CString& o) { m_s += o.m_s; return *this; }
  // The pointer appends do not replace null as the assignments do, so o must point to a string.
  CString& operator+=(const wchar_t* o) { m_s += o; return *this; }
  CString& operator+=(const char* o) { m_s += FromUtf8(o); return *this; }
  CString& operator+=(wchar_t c) { m_s += c; return *this; }

  friend CString operator+(const CString& a, const CString& b) { return CString(a.m_s + b.m_s); }
  friend CString operator+(const CString& a, const char* b) { return a + CString(b); }
  friend CString operator+(const char* a, const CString& b) { return CString(a) + b; }
  friend CString operator+(const CString& a, const wchar_t* b) { return a + CString(b); }
  friend CString operator+(const wchar_t* a, const CString& b) { return CString(a) + b; }
  friend CString operator+(const CString& a, wchar_t c) { CString r(a); r += c; return r; }
  friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
  friend bool operator==(const CString& a, const char* b) { return a == CString(b); }
  // Compares the text, not the addresses, and treats null as equal to an empty string.
  friend bool operator==(const CString& a, const wchar_t* b) { return a.m_s == (b ? b : L""); }
  // Orders by character value, so case matters and "Z" comes before "a".
  friend bool operator<(const CString& a, const CString& b) { return a.m_s < b.m_s; }

  // printf-style formatting with a UTF-8 format; "%s" takes a UTF-8 char*, "%ls" a wchar_t*.
  void Format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  // The hidden this counts as argument 1, which puts the format at 2; the static Formatted below
  // has no this and starts at 1.
  void AppendFormat(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  static CString Formatted(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
  static CString FormatV(const char* fmt, va_list ap);

  CString Left(int n) const;
  CString Right(int n) const;
  CString Mid(int first) const;
  CString Mid(int first, int n) const;
  // The result counts from the beginning of the string, not from start.
  int Find(wchar_t c, int start = 0) const;
  int Find(const CString& s, int start = 0) const;
  int ReverseFind(wchar_t c) const;
  CString& Trim();
  CString& TrimLeft();
  CString& TrimRight();
  CString& MakeUpper();
  CString& MakeLower();
  int Replace(const CString& from, const CString& to);
  int CompareNoCase(const CString& o) const;

  static std::wstring FromUtf8(std::string_view s);
  static std::string ToUtf8(std::wstring_view s);

 private:
  std::wstring m_s;
};

using LPCTSTR = const wchar_t*;

// Shows a CString as quoted UTF-8 text in test failure messages (GoogleTest finds it by name).
void PrintTo(const CString& s, std::ostream* os);
