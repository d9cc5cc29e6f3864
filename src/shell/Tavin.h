// The maker page: the maker's name, address and contact lines; opens the maker's web site and
// prints the contact details on one page.
#pragma once

#include "Wnd.h"
#include "shell/PrintablePageDialog.h"

// Draws the printed contact page on a device context prepared by PrepareTextPrinterDC: the
// maker's name, address and contact lines between two rules of hyphens, in a font of 10/54 inch.
void PrintMakerPage(CDC& dc);

class CTavin : public CPrintablePageDialog {
 public:
  enum { IDD = 683 };

  explicit CTavin(CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;

  void OnOpenWebSite();
};
