/*
 * Collects the state of the running game into one JSON object and writes it to a file, and can
 * tell beforehand why a path would not do. Capture calls four independent builders, each of which
 * reads live engine state and keeps nothing between calls. The spider and power-up sections are
 * JSON null when their source is absent, while the lists are then empty arrays. TargetProblem and
 * WriteTo split a path into folder and file name in the same way, so the check looks at the very
 * place the write will use.
 */
#include "game/scene_snapshot.h"

#include <system_error>

#include "engine/storage/record_json.h"
#include "core/creatures/enemy_controller.h"
#include "core/world/layers.h"
#include "core/player/new_spider_controller.h"
#include "core/player/player_states.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_query.h"
#include "engine/log/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "core/ads/ads_manager.h"
#include "engine/ui/ui_geometry.h"

namespace game {
namespace {

engine::Json Position(const engine::SceneObject& object) { return engine::record_json::Write(object.GetTransform().Position()); }

// Where an interface object is on screen, in window pixels from the top-left corner: [x, y, width, height].
engine::Json ScreenRect(const engine::SceneObject& object) {
    // Null here is a signal to Objects(), which then leaves out the screenRect key; it does not
    // reach the output.
    if (!object.GetComponent<engine::RectTransform>()) return nullptr;
    const std::optional<engine::Rect> rect = engine::UiGeometry::ScreenRect(object);
    if (!rect) return nullptr;
    return engine::Json::array({engine::record_json::Write(rect->x), engine::record_json::Write(rect->y),
                                engine::record_json::Write(rect->width), engine::record_json::Write(rect->height)});
}

// Optional keys are left out rather than written as null, so a reader of the snapshot has to test
// for them. Inactive objects are listed too, with "active" false.
engine::Json Objects() {
    engine::Json objects = engine::Json::array();
    for (engine::Scene* scene : engine::Engine::Current().Scenes().LoadedScenes()) {
        scene->ForEachObject([&](engine::SceneObject* object) {
            // Leaves before any component of a destroyed object is read.
            if (object->IsDestroyed()) return;
            engine::Json entry = engine::Json::object();
            entry["path"] = object->Path();
            entry["active"] = object->ActiveInHierarchy();
            entry["position"] = Position(*object);
            if (engine::Json rect = ScreenRect(*object); !rect.is_null()) entry["screenRect"] = std::move(rect);
            if (const auto* text = object->GetComponent<engine::Text>()) entry["text"] = text->GetText();
            if (const auto* button = object->GetComponent<engine::Button>()) entry["interactable"] = button->Interactable();
            // An image of another type gets no "fill" key, even where it holds a fill amount.
            if (const auto* image = object->GetComponent<engine::Image>();
                image && image->GetType() == engine::Image::Type::Filled)
                entry["fill"] = engine::record_json::Write(image->FillAmount());
            objects.push_back(std::move(entry));
        });
    }
    return objects;
}

engine::Json Spider() {
    engine::SceneObject* spider = engine::FindWithTag(gameplay::Tags::Player);
    if (!spider) return nullptr;
    engine::Json entry = engine::Json::object();
    entry["position"] = Position(*spider);
    const auto* controller = spider->GetComponent<gameplay::NewSpiderController>();
    // Each component is tested on its own, so a spider without PlayerStates still reports
    // "grounded". Both branches are Json so that the conditional has one type; the default Json is
    // null.
    entry["grounded"] = controller ? engine::Json(controller->isGrounded) : engine::Json();
    const auto* state = spider->GetComponent<gameplay::PlayerStates>();
    entry["health"] = state ? engine::record_json::Write(state->currentHealth) : engine::Json();
    entry["cargo"] = state ? engine::record_json::Write(state->currentCargo) : engine::Json();
    return entry;
}

engine::Json Creatures() {
    engine::Json creatures = engine::Json::array();
    for (const gameplay::EnemyController* creature : engine::FindObjectsOfType<gameplay::EnemyController>()) {
        engine::Json entry = engine::Json::object();
        entry["path"] = creature->Owner()->Path();
        entry["state"] = engine::record_json::Write(creature->currentState);
        entry["health"] = engine::record_json::Write(creature->currentHealth);
        creatures.push_back(std::move(entry));
    }
    return creatures;
}

// The ad power-ups: each factor and the seconds it still runs.
engine::Json PowerUps() {
    const gameplay::AdsManager* ads = gameplay::AdsManager::InstanceOrNull();
    if (!ads) return nullptr;
    // The factors come from a static accessor, but the remaining time needs the instance, which is
    // why the null check comes first.
    const gameplay::PowerUpFactors& factors = gameplay::AdsManager::PowerUps();
    const auto entry = [ads](float factor, gameplay::AdsType type) {
        return engine::Json{{"factor", engine::record_json::Write(factor)},
                            {"secondsLeft", engine::record_json::Write(ads->TimeLeft(type))}};
    };
    return engine::Json{{"damage", entry(factors.powerUpDamage, gameplay::AdsType::powerUpDamage)},
                        {"resources", entry(factors.powerUpRessources, gameplay::AdsType::powerUpRessources)},
                        {"xp", entry(factors.powerUpXp, gameplay::AdsType::powerUpXP)}};
}

}  // namespace

engine::Json SceneSnapshot::Capture() {
    engine::Json snapshot = engine::Json::object();
    snapshot["objects"] = Objects();
    snapshot["spider"] = Spider();
    snapshot["creatures"] = Creatures();
    snapshot["powerUps"] = PowerUps();
    return snapshot;
}

// The answers are worded to follow the file's name in a message. The tests run in order and the
// first that fails is returned; the trial write comes last, after the tests that only look at the
// path.
std::string SceneSnapshot::TargetProblem(const std::filesystem::path& file, const std::filesystem::path& dataFolder) {
    if (!file.has_filename()) return "it names no file";
    // The overload with an error code keeps a missing file from throwing: its status is "not
    // found", so a new file passes the next test. The status follows links, so a link to a folder
    // is judged as a folder.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return "it exists and is not a regular file";
    // A bare name such as "shot.json" has no parent path and means the current folder.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    // Both folders are made absolute and their links and ".." parts resolved, since the comparison
    // below looks only at the text of the paths.
    const std::filesystem::path where = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, error), error);
    const std::filesystem::path data = std::filesystem::weakly_canonical(std::filesystem::absolute(dataFolder, error), error);
    // With data in /game/data, the folder /game/data/sub gives "sub" and the data folder itself
    // gives ".", and both are refused. The folder /game/out gives "../out", which starts with ".."
    // and passes. An empty result means the two have no common root.
    const std::filesystem::path relative = where.lexically_relative(data);
    if (!data.empty() && !relative.empty() && *relative.begin() != "..")
        return "it lies in the data folder, whose files it would replace";
    return engine::FileStore{engine::DataFolder(folder)}.WriteProblem(file.filename().string());
}

bool SceneSnapshot::WriteTo(const std::filesystem::path& file) {
    // Repeated here because a caller may write without asking TargetProblem first.
    if (!file.has_filename()) {
        engine::Log::Error("SceneSnapshot: " + file.string() + " names no file to write the snapshot to");
        return false;
    }
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const engine::FileStore store{engine::DataFolder(folder)};
    return store.WriteTextAtomic(file.filename().string(), engine::DumpJsonPretty(Capture()) + "\n");
}

}  // namespace game
