/*
 * Binds the dialog to its template, resource 791, and adds no handlers of its own.
 */
#include "menu/Test.h"

CTest::CTest(CWnd* parent) : CDialogEx(IDD, parent) {}
