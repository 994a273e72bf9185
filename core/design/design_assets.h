#pragma once
// The live design data assets of the running game, for the managers that hold one and find it unset: the
// asset registered at its resource path (DesignDataLoader), or, when there is none, one built from the
// built-in defaults, with an error naming the manager.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/log/log.h"

namespace gameplay {

class DesignAssets {
public:
    template <typename T, typename MakeDefault>
    static std::shared_ptr<T> Resolve(std::string_view owner, std::string_view path, MakeDefault makeDefault) {
        std::shared_ptr<T> asset;
        if (auto* current = engine::Engine::CurrentOrNull()) asset = current->Assets().Get<T>(std::string(path));
        if (!asset) {
            engine::Log::Error(std::string(owner) + " has no " + std::string(T::kTypeName) + " at " +
                               std::string(path) + "; using the built-in defaults.");
            asset = std::make_shared<T>(makeDefault());
        }
        return asset;
    }
};

}  // namespace gameplay
