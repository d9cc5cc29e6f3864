/*
 * Gives the shared strip-load dialog its template, caption and help page.
 */
#include "input/ModifyStripSimple.h"

CModifyStripSimple::CModifyStripSimple(CWnd* parent)
    : CStripLoadDialog(IDD, Look{"Strip Loads -- Simplified Geometry", "IDD_MODIFY_STRIP_SIMPLE.htm"}, parent) {}
