#pragma once
// Houses for the overlay list's tests and benchmark: an empty one, and one
// where every overlay rule has something to draw.
namespace OverlayHouse {
// A fresh game state: nothing owned, every house state off, no food, no
// socks, no achievement.
void Empty();
// Every style, expansion and upgrade owned, every expansion still being
// built, a big sock pile, full trash, a full larder, every house state with
// a picture on but the doors (drawn while off), four groceries down.
void EveryRuleFiring();
} // namespace OverlayHouse
