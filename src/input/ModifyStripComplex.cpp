/*
 * Gives the shared strip-load dialog its template, caption and help page.
 */
#include "input/ModifyStripComplex.h"

CModifyStripComplex::CModifyStripComplex(CWnd* parent)
    : CStripLoadDialog(IDD, Look{"Strip Loads -- General Geometry", "IDD_MODIFY_STRIP_COMPLEX.htm"}, parent) {}
