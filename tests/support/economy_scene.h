#pragma once
// A main scene's economy managers over the shipped design data, for the tests of currencies, levels, areas
// and the save file.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/world/areas_manager.h"
#include "core/economy/data_manager.h"
#include "core/design/design_data_loader.h"
#include "core/flow/game_manager.h"
#include "core/economy/level_manager.h"
#include "core/economy/resources_manager.h"
#include "engine/core/scene_object.h"
#include "engine/storage/files.h"
#include "tests/support/game_fixture.h"

namespace economytest {

inline const std::filesystem::path kShippedContent =
    std::filesystem::path(SILK_CONTENT_DIR);

class EconomyScene : public testsupport::GameFixture {
protected:
    struct Managers {
        gameplay::GameManager* game = nullptr;
        gameplay::DataManager* data = nullptr;
        gameplay::ResourcesManager* resources = nullptr;
        gameplay::LevelManager* levels = nullptr;
        gameplay::AreasManager* areas = nullptr;
    };

    EconomyScene() { gameplay::DesignDataLoader(kShippedContent).Register(Eng().Assets()); }

    // Builds and loads a new scene (wakes run), then runs one frame (starts run). `extra` adds further objects;
    // `gameData` is set on the game manager (else it is the registry's). Without the data manager the game
    // asset is used as it is, with no save file restored into it.
    Managers BuildManagers(std::function<void()> extra = {}, std::shared_ptr<gameplay::GameData> gameData = nullptr,
                           bool withDataManager = true) {
        Managers m;
        Build(
            [&] {
                using engine::SceneObject;
                m.game = SceneObject::Create("GameManager")->AddComponent<gameplay::GameManager>();
                m.game->gameData = gameData;
                if (withDataManager) m.data = SceneObject::Create("DataManager")->AddComponent<gameplay::DataManager>();
                m.resources = SceneObject::Create("ResourcesManager")->AddComponent<gameplay::ResourcesManager>();
                m.levels = SceneObject::Create("LevelManager")->AddComponent<gameplay::LevelManager>();
                m.areas = SceneObject::Create("AreasManager")->AddComponent<gameplay::AreasManager>();
                if (extra) extra();
            },
            nextScene_++);
        Frames(1);
        return m;
    }

    // What a restart keeps: the data folder's files. The preference store is reopened from its file and the
    // design data assets are read again.
    void Restart() {
        ReopenPreferences();
        Eng().Assets().Clear();
        gameplay::DesignDataLoader(kShippedContent).Register(Eng().Assets());
    }

    engine::FileStore Files() const { return engine::FileStore(engine::DataFolder(DataPath())); }
    std::string EventsLog() const { return Files().ReadText("events.jsonl").value_or(""); }
    // How many design events of exactly this id the events log holds.
    int DesignEvents(std::string_view id) const {
        const std::string needle = "\"id\":\"" + std::string(id) + "\"";
        const std::string log = EventsLog();
        int count = 0;
        for (std::size_t at = log.find(needle); at != std::string::npos; at = log.find(needle, at + 1)) ++count;
        return count;
    }

private:
    int nextScene_ = 0;
};

}  // namespace economytest
