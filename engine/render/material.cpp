/*
 * Stores shader values in one table per kind, keyed by property name. Setters go through Put,
 * which overwrites or inserts, and getters through Find, which returns a fallback for a missing
 * name without adding it. The tables are independent, so one name can hold a float and a colour at
 * once.
 */
#include "engine/render/material.h"

namespace engine {
namespace {

// Returns a reference to the stored value or to the fallback itself, so the fallback must outlive
// the use of the result. Getters that return by value copy it at once; those that return a
// reference pass a static empty object.
template <typename Map, typename T>
const T& Find(const Map& table, std::string_view name, const T& fallback) {
    auto it = table.find(name);
    return it == table.end() ? fallback : it->second;
}

}  // namespace

// The name is copied before the parameter is moved from, which relies on name_ being declared
// ahead of shaderName_.
Material::Material(std::string shaderName) : name_(shaderName), shaderName_(std::move(shaderName)) {}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name_ += " (Instance)";
    return copy;
}

template <typename T>
void Material::Put(Table<T>& table, std::string_view name, T value) {
    // Looks up by view first, so a key string is built only for a new property.
    if (auto it = table.find(name); it != table.end())
        it->second = std::move(value);
    else
        table.emplace(std::string(name), std::move(value));
}

Color Material::GetColor() const { return Find(colors_, kMainColor, Color::White()); }

float Material::GetFloat(std::string_view name) const { return Find(floats_, name, 0.0f); }

void Material::SetFloat(std::string_view name, float value) { Put(floats_, name, value); }

// Drops the fraction: a float set to 2.7 reads as 2. Integers beyond 2^24 may come back rounded,
// as 16777217 does to 16777216.
int Material::GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }

Color Material::GetColor(std::string_view name) const {
    // Keeps both overloads in agreement: an unset main colour is white, any other unset colour is
    // clear.
    return name == kMainColor ? GetColor() : Find(colors_, name, Color::Clear());
}

void Material::SetColor(std::string_view name, const Color& color) { Put(colors_, name, color); }

Vector4 Material::GetVector(std::string_view name) const { return Find(vectors_, name, Vector4{}); }

void Material::SetVector(std::string_view name, const Vector4& value) { Put(vectors_, name, value); }

const std::vector<float>& Material::GetFloatArray(std::string_view name) const {
    static const std::vector<float> kEmpty;
    return Find(floatArrays_, name, kEmpty);
}

void Material::SetFloatArray(std::string_view name, std::vector<float> values) {
    Put(floatArrays_, name, std::move(values));
}

const std::vector<Color>& Material::GetColorArray(std::string_view name) const {
    static const std::vector<Color> kEmpty;
    return Find(colorArrays_, name, kEmpty);
}

void Material::SetColorArray(std::string_view name, std::vector<Color> values) {
    Put(colorArrays_, name, std::move(values));
}

const std::string& Material::GetTexture(std::string_view name) const {
    static const std::string kNone;
    return Find(textures_, name, kNone);
}

void Material::SetTexture(std::string_view name, std::string textureName) {
    Put(textures_, name, std::move(textureName));
}

bool Material::HasProperty(std::string_view name) const {
    return HasFloat(name) || HasColor(name) || HasVector(name) || HasFloatArray(name) || HasColorArray(name) ||
           HasTexture(name);
}

}  // namespace engine
