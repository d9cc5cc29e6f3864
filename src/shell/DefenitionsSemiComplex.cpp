/*
 * Binds the tiered-geometry note to its dialog template with a default Look.
 */
#include "shell/DefenitionsSemiComplex.h"

CDefenitionsSemiComplex::CDefenitionsSemiComplex(CWnd* parent) : CHelpNoteDialog(IDD, Look{}, parent) {}
