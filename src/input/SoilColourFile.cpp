#include "input/SoilColourFile.h"

#include <vector>

#include "Files.h"
#include "Wnd.h"
#include "app/SettingsFiles.h"

bool WriteSoilColourLines(const char* fileName, const COLORREF* colours, int count, int* error) {
  std::vector<CString> lines;
  // Each line ends in a carriage return and the line feed the writer adds.
  for (int k = 0; k < count; ++k) lines.push_back(CString::Formatted("%d\r", static_cast<int>(colours[k])));
  return WriteSettingsLines(SettingsFilePath(fileName), lines, error);
}

void ShowSoilColoursNotSaved(const char* fileName, int error) {
  AfxMessageBox(platform::WithWriteFailure(CString("The colours could not be saved in ") + fileName + ".", error),
                MB_ICONEXCLAMATION);
}
