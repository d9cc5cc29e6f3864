// Up to nine segments without facing between the extreme predefined points of the facing, each
// given by the numbers of its two points. Opened from the Top-Down facing dialog; its OK writes
// the segments into the project at once.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

class CFacingElementExcept : public COmvikDialog {
 public:
  enum { IDD = 799 };

  explicit CFacingElementExcept(CWnd* parent = nullptr);

  // The facing's first and last predefined point, set by the opener.
  int m_facingFromPoint;
  int m_facingToPoint;
  int m_removalFrom[9];  // "Between point #" of rows 1 to 9; 0 removes nothing
  int m_removalTo[9];    // "and point #"

  static const int kBetweenIds[9];
  static const int kAndIds[9];

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

 private:
  // The rule of a "Between" value, run when its field is left: 0 clears the row's "and" value,
  // a point at or left of the facing's first point or less than two points before its last one
  // is refused and the value typed is undone; otherwise "and" becomes the next point.
  void OnBetweenLeft(int row);
  void OnAndLeft(int row);
  void OnDefault();
  // Rows r + 1 and r + 2 follow row r and r + 1: enabled while the row above holds a point.
  void EnableRowsAfter(int row);
  void EnableRow(int row, bool enable);
  // The "Between" rule as a check; the 1-based row that breaks it and its message, 0 when none.
  int BetweenRuleBroken(int row) const;
  // The line under a refusal: the row, its field and the points the field may hold with this
  // facing (lowest to highest), or that the facing leaves none.
  CString RangeNote(int row, const char* field, int lowest, int highest) const;
  CString BetweenNote(int row) const;
  CString AndNote(int row, int lowest) const;

  bool m_inFocusHandler = false;
};
