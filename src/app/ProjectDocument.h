// The open project's document as the layers under the program's top see it. The document itself
// (menu/OmvikDoc.h) opens dialogs of every layer, so it stands at the top; the frame routes the
// project menu's commands to it through this, and dialogs mark the project modified.
#pragma once

#include <functional>

#include "AfxTypes.h"
#include "Document.h"

class CStart;
class CWnd;

class CProjectDocument : public CDocument {
 public:
  ~CProjectDocument() override;
  // Routing by command id for the frame: true when the document has a handler (or an enable
  // rule) for `id`.
  virtual bool OnCommand(UINT id) = 0;
  virtual bool OnUpdateCommand(UINT id, bool& enabled) const = 0;

  // The document of the open project, nullptr when none is open.
  static CProjectDocument* Open();

  // The Main Menu as the program provides it. Until it is set, a project opens with no Main Menu.
  struct MainMenuHooks {
    std::function<CStart*()> create;       // constructs it and creates it modeless (resource 590)
    std::function<void(CStart*)> destroy;  // destroys its window and deletes it
    std::function<CWnd*(CStart*)> window;  // the Main Menu as a window, for its controls
  };
  static MainMenuHooks& MainMenu();

 protected:
  // This document holds the open project (nullptr: none does).
  static void SetOpen(CProjectDocument* doc);
};

// Input dialogs call this on OK: the open project has changes to save.
void MarkProjectModified();
