#pragma once
// The picture message of a life event, shown over a scene: a title naming
// the people, a picture for the kind of event and a random quotation.
#include "core/vyoTypes.h"

class vyoScene;

// One kind of life event that has a message: its title (with {name} and
// {name2}), its quotations (string ids iFirstQuote onwards) and pictures.
struct LifeEventMessageRow {
    i32 iKind;
    i32 iTitle;
    i32 iFirstQuote;
    i32 iNumQuotes;
    i32 aiPictures[1];
    i32 iNumPictures;
};

// The kinds with a message, wedding to college.
const LifeEventMessageRow* LifeEventMessageRows(i32* pCount);

// Shows over pScene the message of life-event kind iKind (1-5) naming up to
// two members (null for none); the picture is drawn before the quotation.
// Any other kind shows the one-button box "Life Event not found!".
void ShowLifeEventMessage(vyoScene* pScene, i32 iKind, const char* szName, const char* szSecondName);
