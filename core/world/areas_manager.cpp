/*
 * Decides which areas are due for unlocking and answers questions about their lock state from
 * GameData's records. CheckAreasRequiredLevel walks the areas gathered at start and either calls
 * Area::UnlockArea directly (area1) or schedules that call through a delayed routine. The area
 * then calls back into UnlockArea here, which sets the flag and informs the quests. The record
 * lookups go through Data(), which can return null, and GetAreaByIndex.
 */
#include "core/world/areas_manager.h"

#include <algorithm>

#include "core/flow/game_manager.h"
#include "core/economy/level_manager.h"
#include "core/flow/interface_feedback.h"
#include "core/world/area.h"
#include "engine/core/engine.h"
#include "engine/core/scene_query.h"
#include "library/behaviour_extensions.h"
#include "core/quests/quest_manager.h"

namespace gameplay {

void AreasManager::OnStart() {
    GetAllAreas();
    Data();
}

GameData* AreasManager::Data() {
    // A missing game manager is not remembered: later calls try again until the asset is found,
    // then keep it.
    if (!gameData)
        if (GameManager* manager = GameManager::Instance()) gameData = manager->GetGameData();
    return gameData.get();
}

void AreasManager::GetAllAreas() {
    areaProprties.clear();
    std::vector<gameplay::Area*> found = engine::FindObjectsOfType<gameplay::Area>();
    std::stable_sort(found.begin(), found.end(), [](const gameplay::Area* a, const gameplay::Area* b) {
        return a->GetTransform().SiblingIndex() < b->GetTransform().SiblingIndex();
    });
    for (gameplay::Area* area : found) areaProprties.push_back({area});
}

void AreasManager::CheckAreasRequiredLevel() {
    const LevelManager* levels = LevelManager::Instance();
    if (!levels) return;
    // Walks a copy, so the loop stays valid even if an unlock leads to the list being rebuilt.
    for (const AreaProperty& property : std::vector<AreaProperty>(areaProprties)) {
        gameplay::Area* area = property.area.Get();
        if (!area) continue;
        const AreaType type = area->areatype;
        if (type == AreaType::area1 && IsAreaLocked(AreaType::area1)) {
            isAreaUnlockingSequence = true;
            // The comparison is strict: 5 experience keeps area1 locked, 6 unlocks it without
            // delay. The return then leaves the remaining areas to the next check.
            if (levels->currentXP > kArea1Experience) {
                area->UnlockArea();
                return;
            }
            continue;
        }
        if (levels->currentLevel >= GetRequiredLEvelToUnlock(type) && IsAreaLocked(type)) {
            isAreaUnlockingSequence = true;
            ScheduleUnlock(*area);
        }
    }
}

bool AreasManager::IsUnlockPending(AreaType type) const {
    const auto it = pendingUnlocks_.find(type);
    // An entry alone is not enough: if its routine was stopped before it ran, the area can be
    // scheduled again.
    return it != pendingUnlocks_.end() && engine::Engine::Current().Routines().IsRunning(it->second);
}

void AreasManager::ScheduleUnlock(gameplay::Area& area) {
    const AreaType type = area.areatype;
    if (IsUnlockPending(type)) return;
    const engine::Ref<gameplay::Area> target = &area;
    pendingUnlocks_[type] = StartRoutine(studio::BehaviourExtensions::ExecuteAfterTime(
        [this, target, type] {
            // The entry goes first, so the area no longer counts as pending while its unlock runs.
            pendingUnlocks_.erase(type);
            gameplay::Area* live = target.Get();
            if (live && IsAreaLocked(type)) live->UnlockArea();
        },
        kUnlockDelaySeconds));
}

void AreasManager::UnlockArea(AreaType type) {
    GameData* data = Data();
    // The empty test protects the indexing below, since GetAreaByIndex answers 0 even for an empty
    // list.
    if (!data || data->areas.empty()) return;
    data->areas[static_cast<std::size_t>(GetAreaByIndex(type))].SetIsUnlocked(true);
    if (QuestManager* quests = QuestManager::Instance()) {
        quests->UpdateQuest(QuestsTypes::UnlockArea, 1, {.areaType = type});
        if (quests->IsAnyQuestActive())
            InterfaceFeedback::Current().CloseGivenMiniQuests(*quests);
    }
}

bool AreasManager::IsAreaLocked(AreaType type) {
    if (type == AreaType::areaFTUE) return false;
    GameData* data = Data();
    // Without records an area counts as locked, so its gates stay up.
    if (!data || data->areas.empty()) return true;
    return !data->areas[static_cast<std::size_t>(GetAreaByIndex(type))].isUnlocked();
}

int32_t AreasManager::GetRequiredLEvelToUnlock(AreaType type) {
    GameData* data = Data();
    if (!data || data->areas.empty()) return 0;
    return data->areas[static_cast<std::size_t>(GetAreaByIndex(type))].lvlRequired;
}

int32_t AreasManager::GetAreaByIndex(AreaType type) {
    GameData* data = Data();
    if (!data) return 0;
    for (std::size_t i = 0; i < data->areas.size(); ++i)
        if (data->areas[i].areaType == type) return static_cast<int32_t>(i);
    return 0;
}

}  // namespace gameplay
