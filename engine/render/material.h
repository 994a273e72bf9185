#pragma once
// A material: the name of the shader that draws it and the values it hands that shader, by property name.
// There is no renderer behind it; the values are state that tests and viewers read.
//
// Materials are shared by default (several renderers may point at one); a renderer that wants its own values
// takes a per-instance copy (Renderer::GetMaterial), and Clone() gives an independent copy of every value.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector4.h"

namespace engine {

class Material {
public:
    // The main colour property that GetColor() / SetColor() read and write.
    static constexpr std::string_view kMainColor = "_Color";
    // The queue of ordinary opaque geometry.
    static constexpr int kDefaultRenderQueue = 2000;

    explicit Material(std::string shaderName = {});

    static std::shared_ptr<Material> Create(std::string shaderName = {}) {
        return std::make_shared<Material>(std::move(shaderName));
    }
    // An independent copy of every value; its name gets " (Instance)" appended.
    std::shared_ptr<Material> Clone() const;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Empty means no shader was found.
    const std::string& ShaderName() const { return shaderName_; }
    void SetShaderName(std::string shaderName) { shaderName_ = std::move(shaderName); }
    int RenderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    // The main colour: white until set.
    Color GetColor() const;
    void SetColor(const Color& color) { SetColor(kMainColor, color); }

    // Missing properties read as zero (an empty array, an empty texture name).
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    // Integers are kept with the floats, as shaders read them: GetFloat sees a value set by SetInt.
    int GetInt(std::string_view name) const;
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& color);
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const Vector4& value);
    const std::vector<float>& GetFloatArray(std::string_view name) const;
    void SetFloatArray(std::string_view name, std::vector<float> values);
    const std::vector<Color>& GetColorArray(std::string_view name) const;
    void SetColorArray(std::string_view name, std::vector<Color> values);
    // Textures by asset name.
    const std::string& GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::string textureName);

    bool HasFloat(std::string_view name) const { return floats_.contains(name); }
    bool HasColor(std::string_view name) const { return colors_.contains(name); }
    bool HasVector(std::string_view name) const { return vectors_.contains(name); }
    bool HasFloatArray(std::string_view name) const { return floatArrays_.contains(name); }
    bool HasColorArray(std::string_view name) const { return colorArrays_.contains(name); }
    bool HasTexture(std::string_view name) const { return textures_.contains(name); }
    // Set under any kind.
    bool HasProperty(std::string_view name) const;

private:
    template <typename T>
    using Table = std::map<std::string, T, std::less<>>;
    template <typename T>
    static void Put(Table<T>& table, std::string_view name, T value);

    std::string name_;
    std::string shaderName_;
    int renderQueue_ = kDefaultRenderQueue;
    Table<float> floats_;
    Table<Color> colors_;
    Table<Vector4> vectors_;
    Table<std::vector<float>> floatArrays_;
    Table<std::vector<Color>> colorArrays_;
    Table<std::string> textures_;
};

}  // namespace engine
