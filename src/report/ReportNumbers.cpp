/*
 * Splits a format into leading text, one conversion and trailing text, prints the value through
 * the conversion alone, and joins the three again, so that "N/A" can replace the digits while the
 * surrounding text stays.
 */
#include "report/ReportNumbers.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Text of the format around its conversion, "%%" read as "%".
std::string Literal(const char* from, const char* to) {
  std::string s;
  for (const char* p = from; p < to; ++p) {
    s += *p;
    if (p[0] == '%' && p + 1 < to && p[1] == '%') ++p;
  }
  return s;
}

}  // namespace

CString ReportNumber(const char* format, double value, int maxDigits) {
  const char* begin = format;
  while (*begin && !(begin[0] == '%' && begin[1] != '%')) begin += *begin == '%' ? 2 : 1;
  const char* end = *begin ? begin + 1 : begin;
  while (*end && !std::isalpha(static_cast<unsigned char>(*end))) ++end;
  // The conversion ends at its first letter: "%.2f m" splits into "%.2f" and " m". A length
  // modifier, as in "%lf", would be cut short.
  if (*end) ++end;
  const std::string conversion(begin, end);

  std::string digits = "N/A";
  if (std::isfinite(value) && !conversion.empty()) {
    char buffer[64];
    // -0.004 rounds to "-0.00": the sign of a printed zero means nothing.
    int n = std::snprintf(buffer, sizeof buffer, conversion.c_str(), value);
    if (n > 0 && buffer[0] == '-' && std::strtod(buffer + 1, nullptr) == 0.0)
      n = std::snprintf(buffer, sizeof buffer, conversion.c_str(), 0.0);
    // The sign and the point count as well: "-1234.50" takes 8 characters.
    if (n > 0 && n <= maxDigits) digits = buffer;
  }
  return CString((Literal(format, begin) + digits + Literal(end, end + std::char_traits<char>::length(end))).c_str());
}
