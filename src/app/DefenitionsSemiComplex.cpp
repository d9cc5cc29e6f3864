/*
 * Builds a help note dialog from its own template with the default look.
 */
#include "app/DefenitionsSemiComplex.h"

CDefenitionsSemiComplex::CDefenitionsSemiComplex(CWnd* parent) : CHelpNoteDialog(IDD, Look{}, parent) {}
