/*
 * Builds a property sheet with one page for each soil layer in use. The constructor makes all 25
 * pages but adds only those up to the layer count; OnInitDialog then adjusts buttons and tabs,
 * which need the sheet's window. m_pages owns the pages and AddPage gets bare pointers.
 */
#include "input/ModifySoils.h"

#include <algorithm>

#include "input/InputDialogCommon.h"
#include "input/PageSoil1.h"
#include "input/PageSoils.h"

namespace {

constexpr int IDC_APPLY_NOW = 12321;
constexpr int IDC_SHEET_HELP = 9;

template <class... Pages>
std::array<std::unique_ptr<CSoilLayerPage>, sizeof...(Pages)> MakePages() {
  // The expansion keeps the order of the type list, so that order decides which page sits at which
  // index.
  return {std::unique_ptr<CSoilLayerPage>(std::make_unique<Pages>())...};
}

}  // namespace

CModifySoils::CModifySoils(const CString& caption, CWnd* parent, UINT selectPage)
    : CPropertySheet(caption, parent, selectPage),
      m_numLayers(theApp.m_numSoilLayers),
      m_pages(MakePages<CPageSoil1, CPageSoil2, CPageSoil3, CPageSoil4, CPageSoil5, CPageSoil6, CPageSoil7,
                        CPageSoil8, CPageSoil9, CPageSoil10, CPageSoil11, CPageSoil12, CPageSoil13, CPageSoil14,
                        CPageSoil15, CPageSoil16, CPageSoil17, CPageSoil18, CPageSoil19, CPageSoil20, CPageSoil21,
                        CPageSoil22, CPageSoil23, CPageSoil24, CPageSoil25>()) {
  // A count of 0 still gives one page, and 30 would give 25, the size of m_pages.
  const int shown = std::clamp(m_numLayers, 1, 25);
  for (int k = 0; k < shown; ++k) AddPage(m_pages[k].get());
  theApp.m_pendingSoilWarning = 0;
}

BOOL CModifySoils::OnInitDialog() {
  CPropertySheet::OnInitDialog();
  for (int id : {IDC_APPLY_NOW, IDC_SHEET_HELP})
    if (CWnd* button = GetDlgItem(id)) button->DestroyWindow();
  if (CWnd* ok = GetDlgItem(IDOK)) ok->SetWindowText(CaptionByTextMode("&OK"));
  if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->SetWindowText(CaptionByTextMode("&CANCEL"));
  for (int k = 0; k < GetPageCount(); ++k) {
    CString tab = CString::Formatted("Layer #%d", k + 1);
    if (theApp.m_isGermanText) tab += "(G)";
    SetTabText(k, tab);
  }
  return TRUE;
}
