/*
 * Keeps one program-wide pointer to the open project's document: SetOpen changes it, the
 * destructor clears it if it names the dying document, and MarkProjectModified reads it.
 */
#include "app/ProjectDocument.h"

namespace {
CProjectDocument* g_open = nullptr;
}  // namespace

CProjectDocument::~CProjectDocument() {
  if (g_open == this) g_open = nullptr;
}

CProjectDocument* CProjectDocument::Open() { return g_open; }

void CProjectDocument::SetOpen(CProjectDocument* doc) { g_open = doc; }

CProjectDocument::MainMenuHooks& CProjectDocument::MainMenu() {
  static MainMenuHooks hooks;
  return hooks;
}

void MarkProjectModified() {
  if (CProjectDocument* doc = CProjectDocument::Open()) doc->SetModifiedFlag(TRUE);
}
