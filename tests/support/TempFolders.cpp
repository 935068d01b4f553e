/*
 * Makes a directory, points the environment at it and has the platform paths looked up again; the
 * destructor deletes the directory. The documents folder is asked for only after the variables are
 * set and the paths reset.
 */
#include "support/TempFolders.h"
#include "Platform/PlatformPaths.h"
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

TempFolders::TempFolders()
{
    std::string tmpl = std::string(KH_TEST_TMP) + "/run-XXXXXX";
    // mkdtemp writes the final name into its argument, hence the copy.
    std::string buf = tmpl;
    char* made = mkdtemp(buf.data());
    m_root = made ? made : tmpl;
    m_home = m_root + "/home";
    std::filesystem::create_directories(m_home);
    setenv("XDG_DATA_HOME", m_root.c_str(), 1);
    setenv("HOME", m_home.c_str(), 1);
    PlatformResetPaths();
    m_documents = PlatformDocumentsFolder();
}

TempFolders::~TempFolders()
{
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_root, ec);
    PlatformResetPaths();
}

std::string TempFolders::LongPath(size_t uLength) const
{
    std::string s = LongPathBase();
    size_t uLeft = uLength > s.size() + 1 ? uLength - s.size() : 0;
    while (uLeft > 0) {
        // With 202 characters left, taking 201 would leave room for a slash alone, so 200 are
        // taken and then 2.
        size_t uTake = std::min<size_t>(201, uLeft);
        if (uLeft - uTake == 1)
            --uTake; // no name may stay empty
        s += "/" + std::string(uTake - 1, 'd');
        uLeft -= uTake;
    }
    return s;
}

void TempFolders::WriteFile(const std::string& name, const std::string& content, bool bHome) const
{
    std::ofstream f((bHome ? m_home : m_documents) + "/" + name, std::ios::binary);
    f << content;
}

std::string TempFolders::ReadFile(const std::string& name, bool bHome) const
{
    std::ifstream f((bHome ? m_home : m_documents) + "/" + name, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}
