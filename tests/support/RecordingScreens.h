#pragma once
// Screens that only remember what the simulation asked of them, installed
// in place of the game's own for the object's lifetime. A text box answers
// a dialog of the recorder's own (never shown, never on the stack), which a
// test hands to the asker's dialog-closed handler with the answer it wants.
#include "Game/GameScreens.h"
#include <memory>
#include <string>
#include <vector>

class RecordingScreens : public IGameScreens {
public:
    enum class eCall {
        TextBox,
        PictureMessage,
        LifeEvent,
        IslandEvent,
        Tip,
        OpenStoreAt,
        GrantStoreItem,
        OpenScene,
        PendingEvent,
        VillagerEmail,
        ThrowBall,
    };
    struct Call {
        eCall kind = eCall::TextBox;
        // A box's text or a picture message's body; a box's captions, a
        // picture message's title (first) or a life event's names.
        std::string text, first, second;
        // The string, picture, life-event kind, event, tip, item, scene or
        // villager the call names.
        i32 id = 0;
        eBoxType type = eBoxType_Ok;
        eBoxFrame frame = eBoxFrame_Orange;
        bool bConfirmTag = false;
        vyoPoint pt;
        // What the call answered.
        vyoDialog* pDialog = nullptr;
    };

    RecordingScreens();
    ~RecordingScreens() override;
    RecordingScreens(const RecordingScreens&) = delete;
    RecordingScreens& operator=(const RecordingScreens&) = delete;

    vyoDialog* ShowTextBox(const GameTextBox& box) override;
    void ShowPictureMessage(const char* szTitle, i32 iPictureId, const char* szBody, eBoxFrame eFrame,
                            bool bConfirmTag) override;
    void ShowLifeEvent(i32 iKind, const char* szName, const char* szSecondName) override;
    vyoDialog* ShowIslandEvent(i32 iEvent) override;
    vyoDialog* ShowTip(i32 iTip) override;
    bool OpenStoreAt(i32 iItem) override;
    void GrantStoreItem(i32 iItem) override;
    void OpenScene(eScene eId) override;
    void FlagPendingEvent() override;
    void ShowVillagerEmail(i32 iVillager) override;
    void ThrowBall(vyoPoint pt) override;

    i32 Count(eCall kind) const;
    // The latest call of the kind, or null.
    const Call* Last(eCall kind) const;

    std::vector<Call> calls;
    // Boxes, event and tip dialogs are refused (null) while set.
    bool bRefuse = false;
    // What OpenStoreAt answers.
    bool bStoreListsItem = true;

private:
    Call& Record(eCall kind, i32 iId);
    // A dialog of the recorder's own for the call, unless refusing.
    vyoDialog* Answer(Call& c);
    std::vector<std::unique_ptr<vyoDialog>> m_dialogs;
};
