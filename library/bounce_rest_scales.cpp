/*
 * Keeps a shared table of rest scales by node, with a count of the claims on each. Take adds a
 * claim, and dropping its token calls Release, which removes the entry with the last one.
 */
#include "library/bounce_rest_scales.h"

namespace studio {

std::unordered_map<uint64_t, BounceRestScales::Entry>& BounceRestScales::Entries() {
    static auto* entries = new std::unordered_map<uint64_t, Entry>();
    return *entries;
}

uint64_t BounceRestScales::KeyOf(const engine::SceneObject& node) {
    const engine::HandleId id = node.Handle();
    // The generation is part of the key, so a new node in a reused slot does not meet the old
    // node's entry.
    return (static_cast<uint64_t>(id.slot) << 32) | id.generation;
}

BounceRestScales::Claim BounceRestScales::Take(const engine::SceneObject& node, engine::Vector3 restScale) {
    const uint64_t key = KeyOf(node);
    Entry& entry = Entries()[key];
    entry.restScale = restScale;
    // A new entry starts at 0 owners. Two overlapping claims make 2, so the first drop leaves the
    // entry in place and the second erases it.
    ++entry.owners;
    // The token carries no data; dropping its last copy releases the claim.
    static const char kToken = 0;
    // The deleter captures the key and not the node, so it still works after the node is gone.
    return Claim(&kToken, [key](const void*) { Release(key); });
}

std::optional<engine::Vector3> BounceRestScales::Find(const engine::SceneObject& node) {
    const auto& entries = Entries();
    const auto it = entries.find(KeyOf(node));
    if (it == entries.end()) return std::nullopt;
    return it->second.restScale;
}

void BounceRestScales::Release(uint64_t key) {
    auto& entries = Entries();
    const auto it = entries.find(key);
    if (it != entries.end() && --it->second.owners <= 0) entries.erase(it);
}

}  // namespace studio
