/*
 * Opens help-note dialog 719 with the Terminology caption through the base constructor.
 */
#include "shell/Question3PartMesh.h"

CQuestion3PartMesh::CQuestion3PartMesh(CWnd* parent)
    : CHelpNoteDialog(IDD, Look{.caption = "Terminology"}, parent) {}
