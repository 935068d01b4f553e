#pragma once
// A recorder in place of the desktop's address opener: a script in the
// given folder that writes its arguments, one per line. Installed as the
// browser's opener for the object's lifetime.
#include <string>

class OpenerRecorder {
public:
    explicit OpenerRecorder(const std::string& folder);
    ~OpenerRecorder();
    // What the opener was given so far, waiting up to four seconds for the
    // first line (the opener runs on its own).
    std::string WaitForArguments() const;

private:
    std::string m_out;
    std::string m_script;
};
