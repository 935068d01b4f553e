/*
 * Checks which addresses vyoBrowser agrees to open and what the opener program then receives. The
 * first test only asks CanOpenURL; the second really starts a program, a recorder that stands in
 * for the desktop's opener.
 */
#include "Platform/vyoBrowser.h"
#include "core/vyoLog.h"
#include "support/OpenerRecorder.h"
#include "support/TempFolders.h"
#include <gtest/gtest.h>
#include <filesystem>

TEST(Browser, OnlyHttpAndHttpsAddressesAreOpened)
{
    struct Case { const char* szUrl; bool bOpens; };
    const Case cases[] = {
        {"https://example.com/page?x=1", true},
        {"http://example.com", true},
        {"HTTPS://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"http://exa mple.com", false},
        {"https://example.com/\nnext", false},
        {"-https://example.com", false},
        {"", false},
        {nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vyoBrowser::CanOpenURL(c.szUrl), c.bOpens) << (c.szUrl ? c.szUrl : "(null)");
}

TEST(Browser, AddressReachesTheOpenerAsOneArgumentWithoutAShell)
{
    TempFolders folders;
    // A recorder in place of xdg-open: writes its arguments, one per line.
    OpenerRecorder recorder(folders.Home());

    // In a shell the semicolon would end the command and ${IFS} would become a blank, so touch
    // would create a file named pwned. The checks below look for it in the home folder and in the
    // working directory.
    const std::string url = "https://example.com/a;touch${IFS}pwned&b=$(id)|`id`";
    EXPECT_TRUE(vyoBrowser::OpenURL(url.c_str()));
    EXPECT_FALSE(vyoBrowser::OpenURL("file:///etc/passwd"));
    std::string got = recorder.WaitForArguments();
    EXPECT_EQ(got, url + "\n");
    EXPECT_FALSE(std::filesystem::exists(folders.Home() + "/pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned"));

    // OpenURL has to report a program that cannot be started. Null then takes that name away
    // again, as the setting would outlast this test.
    vyoBrowser::SetOpener("no-such-opener-program");
    EXPECT_FALSE(vyoBrowser::OpenURL("https://example.com"));
    vyoBrowser::SetOpener(nullptr);
    vyoLog::Destroy();
}
