/*
 * Builds the text only and shows nothing; an empty folder is printed as ".".
 */
#include "messages/ManualMissing.h"

CString ManualMissingText(const CString& fileName, const CString& folder) {
  return "Omvik+ could not locate '" + fileName + "':\nit does not exist in the folder\n" +
         (folder.IsEmpty() ? CString(".") : folder);
}
