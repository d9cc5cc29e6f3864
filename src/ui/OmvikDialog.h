// What every dialog of the program shares: its background and text colours, its caption in both
// text modes, its help topic on F1, the hidden dialog-number label, the clean-up when it is
// destroyed, and the unit factors of the project while it is open.
#pragma once

#include "Wnd.h"
#include "ui/DisplayFactors.h"

class COmvikDialog : public CDialog {
 public:
  // How the dialog and its static controls are coloured.
  enum class Colours {
    Solid,     // the text colour on the background brush
    RunBlue,   // blue text on white, the grey brush behind (the run dialogs)
    Defaults,  // the platform's own colours
  };
  struct Look {
    const char* caption = nullptr;    // English caption, "(G)" added in German text mode; none: the template's
    const char* helpTopic = nullptr;  // F1; none: the platform's answer
    COLORREF background = RGB(192, 192, 192);
    COLORREF text = RGB(0, 0, 0);
    Colours colours = Colours::Solid;
    const char* germanCaption = nullptr;  // German text mode: this caption instead of "(G)" added
  };

  ~COmvikDialog() override;

  // Factors from stored SI values to shown values, taken from the project when the dialog opens.
  DisplayFactors m_units;

 protected:
  COmvikDialog(UINT templateId, CWnd* parent, const Look& look);

  // Sets the caption, the unit factors and hides the dialog-number label when the settings say so.
  BOOL OnInitDialog() override;
  CBrush* OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  BOOL OnHelpInfo(HELPINFO* info) override;
  // Lets go of the brush; a dialog with more to release overrides OnDestroyDialog.
  void OnDestroy() override;
  virtual void OnDestroyDialog() {}

  // The caption of the look in the current text mode.
  CString Caption() const;
  // Sets a caption made when the dialog opens, "(G)" added in German text mode.
  void SetCaption(const CString& english);
  void SetHelpTopic(const char* topic) { m_look.helpTopic = topic; }
  CBrush* Brush() const { return m_brush; }

  Look m_look;
  // The English caption of the look; a dialog that names its caption at run time sets it before
  // OnInitDialog. Empty: the template's caption stays.
  CString m_caption;
  CBrush* m_brush = nullptr;
};
