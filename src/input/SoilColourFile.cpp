#include "input/SoilColourFile.h"

#include <vector>

#include "app/SettingsFiles.h"

bool WriteSoilColourLines(const char* fileName, const COLORREF* colours, int count) {
  std::vector<CString> lines;
  // Each line ends in a carriage return and the line feed the writer adds.
  for (int k = 0; k < count; ++k) lines.push_back(CString::Formatted("%d\r", static_cast<int>(colours[k])));
  return WriteSettingsLines(SettingsFilePath(fileName), lines);
}
