// No message boxes yet: the helpers show nothing, and a box that is made
// and shown closes on its first update as if refused, so it never holds up
// the scene under it.
#include "Dialogs/MessageBoxDlg.h"

theMessageBoxDlg::theMessageBoxDlg(const char*, i32, i32, const char*, const char*)
    : vyoTiledDialog(false), m_iResult(c_iRefused)
{
    Close();
}

i32 theMessageBoxDlg::GetResult() { return m_iResult; }
void theMessageBoxDlg::DrawContents(f32) {}

theMessageBoxDlg* ShowMessageBox(vyoScene*, i32, i32, i32) { return nullptr; }
theMessageBoxDlg* ShowMessageBoxWithLabels(vyoScene*, i32, i32, const char*, const char*) { return nullptr; }
theMessageBoxDlg* ShowTextMessageBox(vyoScene*, const char*, i32, i32) { return nullptr; }
void ShowPictureMessageBox(vyoScene*, const char*, i32, const char*, i32, bool) {}
