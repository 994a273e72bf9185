/*
 * Manages material slots together with a parallel list of flags saying which slots hold this
 * renderer's own material. Both lists must keep the same length, as MakeOwn indexes them together.
 * Shared setters clear the flags, and MakeOwn sets them.
 */
#include "engine/render/renderer.h"

namespace engine {

std::shared_ptr<Material> Renderer::SharedMaterial() const { return slots_.empty() ? nullptr : slots_.front(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (slots_.empty()) {
        slots_.push_back(std::move(material));
        own_.push_back(false);
        return;
    }
    slots_.front() = std::move(material);
    own_.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    slots_ = std::move(materials);
    own_.assign(slots_.size(), false);
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    if (slots_.empty()) SetSharedMaterial(nullptr);
    MakeOwn(0);
    return slots_.front();
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    // Tested before the move empties the pointer; the flag is written last because
    // SetSharedMaterial resets it.
    const bool own = material != nullptr;
    SetSharedMaterial(std::move(material));
    own_.front() = own;
}

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials() {
    for (size_t i = 0; i < slots_.size(); ++i) MakeOwn(i);
    return slots_;
}

bool Renderer::HasInstanceMaterial(int index) const {
    return index >= 0 && static_cast<size_t>(index) < own_.size() && own_[static_cast<size_t>(index)];
}

void Renderer::MakeOwn(size_t index) {
    // Without this check each GetMaterial call would clone again and detach copies handed out
    // earlier.
    if (own_[index]) return;
    slots_[index] = slots_[index] ? slots_[index]->Clone() : Material::Create();
    own_[index] = true;
}

}  // namespace engine
