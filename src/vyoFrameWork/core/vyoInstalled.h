#pragma once
// The one installed provider of an interface that the lower layers ask,
// for an interface T deriving from vyoInstalled<T>. Whoever installs a
// provider withdraws it before it goes away.
template <class T>
class vyoInstalled {
public:
    // The provider in use, or nullptr.
    static T* Current() { return sm_pCurrent; }
    // nullptr removes it.
    static void Install(T* pProvider) { sm_pCurrent = pProvider; }
    // Removes pProvider if it is the one in use.
    static void Withdraw(T* pProvider)
    {
        if (sm_pCurrent == pProvider)
            sm_pCurrent = nullptr;
    }

private:
    static inline T* sm_pCurrent = nullptr;
};
