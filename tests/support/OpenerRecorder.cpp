/*
 * Swaps in a shell script as the browser's opener and polls the file it appends its arguments to.
 */
#include "support/OpenerRecorder.h"
#include "Platform/vyoBrowser.h"
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

OpenerRecorder::OpenerRecorder(const std::string& folder) : m_out(folder + "/args.txt"), m_script(folder + "/opener.sh")
{
    {
        // The inner block closes the file, so the script is complete before it can run.
        std::ofstream f(m_script);
        f << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << m_out << "'; done\n";
    }
    std::filesystem::permissions(m_script, std::filesystem::perms::owner_all);
    vyoBrowser::SetOpener(m_script.c_str());
}

OpenerRecorder::~OpenerRecorder() { vyoBrowser::SetOpener(nullptr); }

std::string OpenerRecorder::WaitForArguments() const
{
    std::string got;
    for (int i = 0; i < 200 && got.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream f(m_out);
        // With a zero byte as the delimiter this reads the whole text, line breaks included.
        std::getline(f, got, '\0');
    }
    return got;
}
