#pragma once
// The filter between the platform's text input and the game's key events.
// A typed newline, '-', digit or ASCII letter is passed on as itself; any
// other single character is refused; every other edit (a deletion, or text
// of more than one character such as a paste) arrives as one backspace.
#include "core/vyoTypes.h"

constexpr i32 Key_c_iBackspace = 8;
constexpr i32 Key_c_iEndOfInput = 10;

struct vyoTextEdit {
    bool bAllowed = false; // whether the edit may change the field
    i32 iChar = -1;        // the character to send as a key event, -1 none
};

// szUtf8 is the replacement text of the edit, "" for a deletion.
vyoTextEdit FilterTextEdit(const char* szUtf8);
