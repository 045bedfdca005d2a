#pragma once

#include <memory>

#include "rules/hero/hero_class.h"
#include "ui/popup/popup_window.h"

namespace vorthane::engine {
class Button;
class PageView;
}  // namespace vorthane::engine

namespace vorthane {

/// The second step of choosing a class, the class pages: a page for each hero class, with its five rune slots and the
/// button that starts a run.
class UISelectClass2 : public PopupWindow {
public:
    static constexpr int pageCount = 4;

    static std::unique_ptr<UISelectClass2> create();
    /// The open screen, or null.
    static UISelectClass2* getInstance();

    static HeroClassId getClassFromIndex(int page);
    /// A frame's name without ".png".
    static std::string_view getClassIconFromIndex(int page);
    /// Classes are earned in normal mode, whichever mode is selected.
    static bool isUnlocked(HeroClassId heroClass);

    UISelectClass2();

    void setPage(int page);
    /// On the warrior's page: the button that starts the run, or else the third rune slot.
    engine::Button* getButton(bool enter) const;

    void appeared() override;
    void onSystemBackKey() override;

private:
    engine::Node& panel(int page) const;
    void updatePageMarkers();
    void setPanelBase(engine::Node& panel, HeroClassId heroClass);
    void setPanelInfo(engine::Node& panel, HeroClassId heroClass);
    void openRuneChoice(int slot);
    void enterDungeon(HeroClassId heroClass);

    engine::Node& layout_;
    engine::PageView& pages_;
    bool runeChoiceOpened_ = false;
};

}  // namespace vorthane
