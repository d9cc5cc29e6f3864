/*
 * Fixes the shared dialog at five types, all initially present.
 */
#include "input/MetalMatDataMulti.h"

CMetalMatDataMulti::CMetalMatDataMulti(CWnd* parent) : CMetalMatDataDialog(IDD, 5, parent) {}
