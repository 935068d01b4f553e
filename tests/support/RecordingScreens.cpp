/*
 * Writes each request for a screen into calls, in order, and answers it at once. Requests that
 * expect a dialog go through Record and then Answer, which makes a dialog and notes it in the same
 * entry; the others are only recorded. The constructor installs the object as the game's screens
 * and the destructor installs null.
 */
#include "support/RecordingScreens.h"
#include "toolkit/vyoDialog.h"

namespace {

class CRecordedDialog final : public vyoDialog {
public:
    // Closed from the start, so code that polls the dialog does not wait for it.
    bool IsClosed() override { return true; }
    i32 GetResult() override { return c_iRefused; }
    void Draw() override {}
};

// Lets null captions and names be stored, as empty strings.
std::string Text(const char* sz) { return sz ? sz : ""; }

} // namespace

RecordingScreens::RecordingScreens() { GameScreens::Install(this); }

RecordingScreens::~RecordingScreens() { GameScreens::Install(nullptr); }

// The reference points into calls and holds only until the next call is recorded, so callers fill
// it in straight away.
RecordingScreens::Call& RecordingScreens::Record(eCall kind, i32 iId)
{
    Call c;
    c.kind = kind;
    c.id = iId;
    calls.push_back(c);
    return calls.back();
}

vyoDialog* RecordingScreens::Answer(Call& c)
{
    if (!bRefuse) {
        // Each dialog is held by its own unique_ptr, so the pointers handed out stay good while
        // the list grows, up to the end of the recorder.
        m_dialogs.push_back(std::make_unique<CRecordedDialog>());
        c.pDialog = m_dialogs.back().get();
    }
    return c.pDialog;
}

vyoDialog* RecordingScreens::ShowTextBox(const GameTextBox& box)
{
    Call& c = Record(eCall::TextBox, box.iStringId);
    c.text = Text(box.szText);
    c.first = Text(box.szFirstCaption);
    c.second = Text(box.szSecondCaption);
    c.type = box.eType;
    c.frame = box.eFrame;
    return Answer(c);
}

void RecordingScreens::ShowPictureMessage(const char* szTitle, i32 iPictureId, const char* szBody, eBoxFrame eFrame,
                                          bool bConfirmTag)
{
    Call& c = Record(eCall::PictureMessage, iPictureId);
    c.text = Text(szBody);
    c.first = Text(szTitle);
    c.frame = eFrame;
    c.bConfirmTag = bConfirmTag;
}

void RecordingScreens::ShowLifeEvent(i32 iKind, const char* szName, const char* szSecondName)
{
    Call& c = Record(eCall::LifeEvent, iKind);
    c.first = Text(szName);
    c.second = Text(szSecondName);
}

vyoDialog* RecordingScreens::ShowIslandEvent(i32 iEvent) { return Answer(Record(eCall::IslandEvent, iEvent)); }
vyoDialog* RecordingScreens::ShowTip(i32 iTip) { return Answer(Record(eCall::Tip, iTip)); }

bool RecordingScreens::OpenStoreAt(i32 iItem)
{
    Record(eCall::OpenStoreAt, iItem);
    // The request is recorded whichever answer the test has set.
    return bStoreListsItem;
}

void RecordingScreens::GrantStoreItem(i32 iItem) { Record(eCall::GrantStoreItem, iItem); }
void RecordingScreens::OpenScene(eScene eId) { Record(eCall::OpenScene, eId); }
void RecordingScreens::FlagPendingEvent() { Record(eCall::PendingEvent, 0); }
void RecordingScreens::ShowVillagerEmail(i32 iVillager) { Record(eCall::VillagerEmail, iVillager); }
void RecordingScreens::ThrowBall(vyoPoint pt) { Record(eCall::ThrowBall, 0).pt = pt; }

i32 RecordingScreens::Count(eCall kind) const
{
    i32 n = 0;
    for (const Call& c : calls)
        n += c.kind == kind ? 1 : 0;
    return n;
}

const RecordingScreens::Call* RecordingScreens::Last(eCall kind) const
{
    // Searched from the back, so the newest match is found first; the pointer is good until calls
    // next changes.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->kind == kind)
            return &*it;
    return nullptr;
}
