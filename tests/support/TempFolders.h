#pragma once
// Points the documents and home folders at a fresh temporary directory for
// the lifetime of the object, so that tests running in parallel never share
// save files, the log or vyo.ini.
#include <string>

class TempFolders {
public:
    TempFolders();
    ~TempFolders();
    const std::string& Documents() const { return m_documents; }
    const std::string& Home() const { return m_home; }
    // A path of exactly uLength characters below LongPathBase(), made of
    // names short enough for the file system. Nothing is created.
    std::string LongPath(size_t uLength) const;
    std::string LongPathBase() const { return m_root + "/long"; }
    // Writes a file into the documents folder (or the home folder).
    void WriteFile(const std::string& name, const std::string& content, bool bHome = false) const;
    std::string ReadFile(const std::string& name, bool bHome = false) const;

private:
    std::string m_root, m_documents, m_home;
};
