// The report view without the print selection: the sections the project holds are printed.
#pragma once

#include "Print.h"
#include "report/OmvikView.h"

namespace report_test {

class CFixtureReportView : public COmvikView {
 public:
  BOOL OnPreparePrinting(CPrintInfo* info) override {
    PrepareReportMembers();
    PlanReport();
    info->SetMaxPage(static_cast<UINT>(m_reportLastPage));
    return DoPreparePrinting(info);
  }
};

}  // namespace report_test
