/*
 * Fills the two overlays: one creates its status label at the first text and reuses it for later
 * ones, the other gets its veil and caption when it is built.
 */
#include "ui/popup/blocking_overlays.h"

#include "text/server_notices.h"
#include "ui/popup/ui_common.h"

namespace vorthane {
namespace {

constexpr float statusFontSize = 24;
constexpr float connectingFontSize = 50;
constexpr std::uint8_t halfDark = 127;

}  // namespace

void UIBlock::setText(std::string_view text) {
    if (!status_) {
        status_ = &addChild(makeLabel({}, statusFontSize));
        // Added without `addLayout`, so the screen scale is applied here.
        status_->setPosition(centre()).setScale(displayContext().scale);
    }
    status_->setText(text);
}

UIConnectingServer::UIConnectingServer() {
    add<engine::ColorLayer>(engine::black, halfDark);
    addChild(makeLabel(Text::ConnectingToServer, connectingFontSize)).setPosition(centre());
}

}  // namespace vorthane
