#pragma once
// A scene shown over another scene, its listener, which learns the result
// when the dialog closes. Open dialogs form the game state's dialog stack;
// the shell updates and draws through the top one. Every dialog is created
// with new and deletes itself in the update after it became closed.
#include "toolkit/vyoScene.h"

enum eDialogShow : u8 {
    // Not modal in the registry, and the listener keeps updating under it.
    eDialogShow_NonBlocking = 1,
};

class vyoDialog : public vyoScene {
public:
    // The result a refused dialog reports.
    static constexpr i32 c_iRefused = -1;

    vyoDialog();

    // Activates the dialog over the top of the stack and pushes it. Returns
    // 0; when the stack is full (or there is no game state) the dialog is
    // refused: its listener is told at once with c_iRefused, the dialog is
    // deleted and c_iRefused is returned, so the caller must not touch it.
    i32 Show(vyoScene* pListener, u8 uFlags);

    void DoUpdate() override;
    void DoDraw() override;
    virtual bool IsClosed() = 0;
    virtual i32 GetResult() = 0;
    virtual void OnClose() {}

    void CentreOnScreen(i32 iWidth, i32 iHeight);
    virtual void MoveTo(i32 x, i32 y);

    vyoScene* GetListener() const { return m_pListener; }
    vyoDialog* GetBelow() const { return m_pBelow; }
    u8 GetShowFlags() const { return m_uShowFlags; }
    bool IsNonBlocking() const { return (m_uShowFlags & eDialogShow_NonBlocking) != 0; }

private:
    void Finish(i32 iResult);

    vyoScene* m_pListener = nullptr;
    vyoDialog* m_pBelow = nullptr;
    u8 m_uShowFlags = 0;
};
