/*
 * Takes the game through launch, background, foreground and exit. The constructor sets up the
 * random numbers, the clock and the path from host events to the director, all of which are in
 * place before launch opens the scene. Launch stops with false when the texts cannot be loaded.
 * The destructor takes the shared objects down in an order that their pointers to each other
 * demand.
 */
#include "platform/app/game_application.h"

#include "engine/audio/audio.h"
#include "engine/scene/director.h"
#include "platform/app/game_scene.h"
#include "platform/host/host_events.h"
#include "platform/host/native_wrapper.h"
#include "runtime/shutdown.h"
#include "state/persistant_object_manager.h"
#include "state/text_data_manager.h"
#include "state/text_format.h"
#include "support/log.h"
#include "support/random.h"
#include "support/settings.h"
#include "ui/menu/ui_store_popup.h"

namespace vorthane {
namespace {

constexpr float frameInterval = 1.0F / 30;

bool loadTexts() {
    // The language picks the file: fr asks for textdata_fr.dat, with the English file passed as
    // the second choice.
    const std::string language = NativeWrapper::getLanguage();
    const bool loaded = TextDataManager::loadTextData(SPRINTF2("textdata_%s.dat", language), "textdata_en.dat");
    TextDataManager::setSelectedLanguage(loaded ? language : "en");
    return loaded;
}

}  // namespace

GameApplication::GameApplication(std::uint64_t seed, ServerTime::Clock deviceClock) {
    rng::seed(seed);
    ServerTime::reset(std::move(deviceClock));
    HostEvents::setSink(
        [](std::string_view name, const std::any& data) { engine::director().events().post(name, data); });
}

GameApplication::~GameApplication() {
    // Done first, so that an event posted during the teardown no longer reaches the director.
    HostEvents::setSink(nullptr);
    // The screens point into the run, and the run's sprites call on the director: so the scene goes first, then the
    // run, then the director.
    engine::director().root().removeAllChildren();
    engine::director().step(0);
    shutDownCore();
    engine::Audio::destroyInstance();
    engine::Director::destroyInstance();
    TextDataManager::unloadTextData();
    ServerTime::reset();
}

bool GameApplication::applicationDidFinishLaunching() {
    UIStorePopup::requestIAPLocalPrices();
    if (!loadTexts()) {
        reportProblem("the game's content is not in " + settings().assetFolder);
        return false;
    }
    engine::director().frameInterval = frameInterval;
    // Called for its effect: the first call builds and runs the scene.
    GameScene::getInstance();
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::director().stopAnimation();
    // A mobile system may end a process in the background without another call, so changes are
    // saved here.
    PersistantObjectManager::getInstance().saveAllModifiedObjects();
    PersistantObjectManager::getInstance().flush();
    engine::audio().pause();
}

void GameApplication::applicationWillEnterForeground() {
    engine::director().startAnimation();
    engine::audio().resume();
}

}  // namespace vorthane
