#pragma once
// A scripted RandomInt source for tests. Each draw takes the next scripted
// value and records the n it was asked for. A draw beyond the script, a value
// outside [0, n), or a draw whose n differs from an expected one fails the
// current test. Installs itself for its lifetime.
#include "core/vyoRandom.h"
#include <initializer_list>
#include <vector>

class ScriptedRandom : public IRandomSource {
public:
    ScriptedRandom() { SetRandomSource(this); }
    explicit ScriptedRandom(std::initializer_list<int> values);
    ~ScriptedRandom() override { SetRandomSource(nullptr); }

    // Queues a value; with iExpectedN >= 0 the draw must ask for that n.
    void Push(int iValue, int iExpectedN = -1);
    // Every further draw returns iValue % n (for code that draws freely).
    void SetFallback(int iValue) { m_bFallback = true; m_iFallback = iValue; }

    int Next(int n) override;
    void Seed(u32) override {}

    const std::vector<int>& Asked() const { return m_asked; }
    // The value each draw returned, in draw order (beside Asked).
    const std::vector<int>& Drawn() const { return m_drawn; }
    size_t Remaining() const { return m_values.size() - m_next; }

private:
    int Draw(int n);
    struct Entry { int value; int expectedN; };
    std::vector<Entry> m_values;
    size_t m_next = 0;
    std::vector<int> m_asked;
    std::vector<int> m_drawn;
    bool m_bFallback = false;
    int m_iFallback = 0;
};
