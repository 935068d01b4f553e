#pragma once
// The store's question before an item is bought for coins, or why it cannot
// be bought now: a 600 x 400 panel with the item's name, its icon and
// price, its description, and "Buy" and "Cancel", or the reason and "OK".
// The result is 0 only when Buy closed it.
#include "Dialogs/DialogParts.h"

class vyoTextControl;

class thePurchaseDialog : public CButtonDialog {
public:
    static constexpr i32 c_iWidth = 600;
    static constexpr i32 c_iHeight = 400;
    // Button ids.
    static constexpr i32 c_iOk = 1;
    static constexpr i32 c_iCancel = 2;
    static constexpr i32 c_iBuy = 3;
    // Reasons of this many characters or more take the smaller font,
    // higher up.
    static constexpr i32 c_iLongReason = 31;

    // The name and description by string id, the price text ("$ 500"; null
    // for none), the reason it cannot be bought now (null when it can), the
    // item and its price.
    thePurchaseDialog(i32 iNameId, i32 iDescriptionId, const char* szPrice, const char* szUnavailable, i32 iItem,
                      i32 iPrice);

    i32 GetResult() override { return m_iResult; }
    void DrawContents(f32 fAlpha) override;

    i32 GetItem() const { return m_iItem; }
    vyoPoint GetIconPoint() const { return m_ptIcon; }
    vyoPoint GetPricePoint() const { return m_ptPrice; }
    vyoTextControl* GetReasonLabel() const { return m_pReason; }

protected:
    void Press(i32 iButton) override;
    // Buy plays no click: the purchase plays the coin sound.
    bool HasClickSound(i32 iButton) const override { return iButton != c_iBuy; }

private:
    // The buttons' top.
    i32 PlaceButtons(bool bUnavailable);
    void PlaceTexts(i32 iNameId, i32 iDescriptionId, const char* szPrice, const char* szUnavailable,
                    i32 iButtonTop);

    CDialogImages m_images;
    i32 m_iItem;
    i32 m_iPrice;
    i32 m_iResult = -1;
    vyoPoint m_ptIcon;
    vyoPoint m_ptPrice;
    vyoTextControl* m_pReason = nullptr;
};
