#pragma once
// A scene of which at most one exists: Create makes it when missing, Get
// answers it or null, Destroy deletes it. The scene table reaches every
// scene this way.
#include "toolkit/vyoScene.h"

template <class T>
class CSingletonScene : public vyoScene {
public:
    static T* Create()
    {
        if (!sm_pInstance)
            sm_pInstance = new T();
        return sm_pInstance;
    }
    static T* Get() { return sm_pInstance; }
    static void Destroy()
    {
        delete sm_pInstance;
        sm_pInstance = nullptr;
    }

protected:
    CSingletonScene() = default;

private:
    static inline T* sm_pInstance = nullptr;
};
