#pragma once

#include <memory>

#include "runtime/display/message_box_kind.h"
#include "support/cell.h"
#include "ui/popup/popup_window.h"
#include "ui/popup/wording.h"

namespace vorthane::engine {
class Button;
}

namespace vorthane {

class Item;
class Structure;

/// What a message box asks about. Each kind reads only what concerns it.
struct MessageBoxSubject {
    Cell cell = noCell;              ///< The chasm to fall into.
    int price = -1;                  ///< In medals, of opening a memory box at once.
    int boxSlot = -1;                ///< That box's slot.
    Structure* structure = nullptr;  ///< The spring, or what asks for a video.
    Item* item = nullptr;            ///< What is to be broken down or upgraded.
};

/// The one message and confirmation popup. Its kind fixes its layout and what its buttons do.
class UIMessageBox : public PopupWindow {
public:
    static std::unique_ptr<UIMessageBox> create(MessageBoxKind kind, const Wording& text,
                                                const MessageBoxSubject& subject = {});
    /// Creates a box and opens it, with animation.
    static void open(MessageBoxKind kind, const Wording& text, const MessageBoxSubject& subject = {});
    /// The uppermost open box, or null.
    static UIMessageBox* getInstance();

    UIMessageBox(MessageBoxKind kind, const Wording& text, const MessageBoxSubject& subject);

    MessageBoxKind kind() const { return kind_; }
    /// The first button: the one that agrees.
    engine::Button* getButton() const { return firstButton_; }

    void appeared() override;
    void onSystemBackKey() override;

private:
    void buildNotice(const Wording& text, TextId buttonTitle);
    void buildQuestion(const Wording& text, TextId yes, TextId no);
    void buildCoupon(const Wording& text);
    void buildVideoOffer(const Wording& text);
    void buildSpring();
    void buildResurrection();
    /// Marks what the account cannot pay for.
    void showPrices();

    void onOk();
    void onYes();
    void onNo();

    /// Closes the box, and undoes whatever waits for an answer.
    void dismiss();
    void useSpring();
    void offerToSpring();
    void redeemCoupon();
    void resurrectForMedals();
    void skipVideo();
    void onCompleteUnityAds(bool watched);
    void completeUnityAdsAndroid(bool success);

    MessageBoxKind kind_;
    MessageBoxSubject subject_;
    engine::Node& layout_;
    engine::Button* firstButton_ = nullptr;
    engine::Button* priceButton_ = nullptr;
};

}  // namespace vorthane
