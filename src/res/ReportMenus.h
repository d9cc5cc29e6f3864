// The report view's menu: the context menu of a right click on the print preview's pages.
#pragma once

#include "AfxTypes.h"

constexpr UINT IDR_REPORT_VIEW_POPUP = 119;
constexpr UINT ID_EDIT_COPY = 57634;
constexpr UINT ID_EDIT_CUT = 57635;
constexpr UINT ID_EDIT_PASTE = 57637;
