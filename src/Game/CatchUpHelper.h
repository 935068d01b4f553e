#pragma once
// Brings the villagers' ageing and life step up to the present.
class theGameState;

class CCatchUpHelper {
public:
    static CCatchUpHelper* Instance();
    static void Destroy();
    void CatchUp();

private:
    explicit CCatchUpHelper(theGameState* pState) : m_pState(pState) {}
    theGameState* m_pState;
    static CCatchUpHelper* sm_pInstance;
};
