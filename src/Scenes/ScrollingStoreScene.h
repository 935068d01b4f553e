#pragma once
// The store (scene id 15): item cards on category pages, and the grants
// that hand a bought or given item to the family.
#include "toolkit/vyoScene.h"

class CScrollingStoreScene : public vyoScene {
public:
    // Get answers it, made the first time it is asked for; Destroy deletes it
    // at shutdown.
    static CScrollingStoreScene* Get();
    static void Destroy();
    // The store, made on first use; never null.
    static CScrollingStoreScene* Instance();

    // Opens the page of the category that lists item iItem; false, changing
    // nothing, when no category lists it.
    bool ShowItemCategory(i32 iItem);

    void Draw() override;
};

// Gives the family store item iItem as a reward, without payment, when the
// store could sell it now.
void GrantRewardItem(i32 iItem);
