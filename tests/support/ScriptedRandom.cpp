/*
 * Plays back queued values as the random source. Next wraps Draw, so the list of requests and the
 * list of results stay in step even when a draw fails the test.
 */
#include "support/ScriptedRandom.h"
#include <gtest/gtest.h>

ScriptedRandom::ScriptedRandom(std::initializer_list<int> values)
{
    for (int v : values)
        Push(v);
    SetRandomSource(this);
}

void ScriptedRandom::Push(int iValue, int iExpectedN) { m_values.push_back({iValue, iExpectedN}); }

int ScriptedRandom::Next(int n)
{
    const int iValue = Draw(n);
    m_drawn.push_back(iValue);
    return iValue;
}

int ScriptedRandom::Draw(int n)
{
    m_asked.push_back(n);
    if (m_next >= m_values.size()) {
        if (m_bFallback)
            return m_iFallback % n;
        ADD_FAILURE() << "unexpected RandomInt(" << n << "): the script ran dry after " << m_next << " draws";
        return 0;
    }
    Entry e = m_values[m_next++];
    if (e.expectedN >= 0 && e.expectedN != n)
        ADD_FAILURE() << "draw " << m_next << " asked RandomInt(" << n << "), expected RandomInt(" << e.expectedN << ")";
    // These checks only record a failure; the scripted value is still returned and the test runs
    // on. An n of 0 or less skips the range check.
    if (n > 0 && (e.value < 0 || e.value >= n))
        ADD_FAILURE() << "scripted value " << e.value << " is outside RandomInt(" << n << ")";
    return e.value;
}
