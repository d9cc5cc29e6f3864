// A fresh project for the report tests (that of the domain tests), and the slots a plan
// numbered, in page order.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "app/OmvikApp.h"
#include "headless/Headless.h"
#include "search/DomainTestSupport.h"
#include "report/ReportPlan.h"

namespace report_test {

using FreshProject = domain_test::FreshProject;

// The planned slots in the order of their page numbers (which must run 1, 2, ... lastPage).
inline std::vector<int> PlannedSlots(const ReportPlan& plan) {
  std::vector<int> slots(static_cast<size_t>(plan.lastPage), 0);
  for (int slot = REPORT_FIRST_SLOT; slot <= REPORT_LAST_SLOT; ++slot) {
    const int page = plan.slot[static_cast<size_t>(slot)];
    if (page == 0) continue;
    EXPECT_GE(page, 1);
    EXPECT_LE(page, plan.lastPage);
    if (page >= 1 && page <= plan.lastPage) {
      EXPECT_EQ(slots[static_cast<size_t>(page - 1)], 0) << "page " << page << " planned twice";
      slots[static_cast<size_t>(page - 1)] = slot;
    }
  }
  return slots;
}

}  // namespace report_test
