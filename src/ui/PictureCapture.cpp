#include "ui/PictureCapture.h"

#include "Bmp.h"
#include "Wnd.h"

CString CaptureFilePath(const CString& folder, const CString& name) {
  if (folder.IsEmpty()) return CString();
  CString path = folder;
  if (path.Right(1) != "/" && path.Right(1) != "\\") path += "/";
  return path + name;
}

bool CaptureResultsPicture(CDialog& dlg, const CString& path) {
  CWnd* x = dlg.GetDlgItem(CAPTURE_READOUT_X);
  CWnd* y = dlg.GetDlgItem(CAPTURE_READOUT_Y);
  if (x) x->ShowWindow(SW_HIDE);
  if (y) y->ShowWindow(SW_HIDE);
  CRect client;
  dlg.GetClientRect(&client);
  const bool written =
      !path.IsEmpty() && platform::CaptureToBmp(dlg, CSize(client.Width(), client.Height()), path);
  if (x) x->ShowWindow(SW_SHOW);
  if (y) y->ShowWindow(SW_SHOW);
  if (!written)
    AfxMessageBox(CString("The picture could not be written:\n") + (path.IsEmpty() ? CString("(no folder)") : path),
                  MB_ICONEXCLAMATION);
  return written;
}
