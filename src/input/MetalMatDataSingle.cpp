/*
 * Fixes the shared dialog at one type, marking the others absent.
 */
#include "input/MetalMatDataSingle.h"

CMetalMatDataSingle::CMetalMatDataSingle(CWnd* parent) : CMetalMatDataDialog(IDD, 1, parent) {
  m_typePresent[1] = m_typePresent[2] = m_typePresent[3] = m_typePresent[4] = 0;
}
