#pragma once
// The seam of a part that is not built yet: one Record of what its stand-in
// was given or answers, which tests read, set and reset. Each stand-in
// names its own: using AnalyticsManagerStandin =
// CStandinSeam<AnalyticsManagerStandinRecord>.
template <class R>
struct CStandinSeam {
    using Record = R;
    static Record& State()
    {
        static Record s_record;
        return s_record;
    }
    static void Reset() { State() = Record(); }
};
