// The message box before it exists: a box that is made closes at once as
// refused, so a dialog shown over a scene never holds it up; the helpers
// show nothing.
#include "Dialogs/MessageBoxDlg.h"

#include <gtest/gtest.h>

TEST(DialogsOwnerHeaders, MessageBoxClosesAtOnceAsRefused)
{
    theMessageBoxDlg* pBox =
        new theMessageBoxDlg("Would you like to watch a video ad?", 0, theMessageBoxDlg::c_iTypeOkCancel, "No", "Yes");
    EXPECT_TRUE(pBox->IsClosed());
    EXPECT_EQ(pBox->GetResult(), vyoDialog::c_iRefused);
    delete pBox;

    EXPECT_EQ(ShowMessageBox(nullptr, 12, 0, theMessageBoxDlg::c_iTypeOk), nullptr);
    EXPECT_EQ(ShowMessageBoxWithLabels(nullptr, 12, theMessageBoxDlg::c_iTypeYesNo, "A", "B"), nullptr);
    EXPECT_EQ(ShowTextMessageBox(nullptr, "Hello", theMessageBoxDlg::c_iFrameEmail, 0), nullptr);
    ShowPictureMessageBox(nullptr, nullptr, 0, "Dear family", theMessageBoxDlg::c_iFrameEmail, true);
}

