/*
 * Turns a settings JSON object into typed fields and offers lookups for the remaining values.
 * FromJson fills the fields once and keeps the whole object, which Text, Flag and Number search by
 * key. A value of the wrong type is treated like a missing one.
 */
#include "kit/lm_module_settings.h"

namespace kit {

std::string LMModuleSettings::Text(const std::string& key) const {
    auto it = values.find(key);
    return it != values.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only a JSON boolean counts: 1 or "true" yields the fallback.
bool LMModuleSettings::Flag(const std::string& key, bool fallback) const {
    auto it = values.find(key);
    return it != values.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

double LMModuleSettings::Number(const std::string& key, double fallback) const {
    auto it = values.find(key);
    return it != values.end() && it->is_number() ? it->get<double>() : fallback;
}

std::shared_ptr<const LMModuleSettings> LMModuleSettings::FromJson(const engine::Json& json) {
    auto s = std::make_shared<LMModuleSettings>();
    // Anything but an object gives default settings rather than null, which WakeStep would take as
    // missing settings.
    if (!json.is_object()) return s;
    s->values = json;
    auto text = [](const engine::Json& j, const char* key, std::string& out) {
        if (auto it = j.find(key); it != j.end() && it->is_string()) out = it->get<std::string>();
    };
    auto flag = [](const engine::Json& j, const char* key, bool& out) {
        if (auto it = j.find(key); it != j.end() && it->is_boolean()) out = it->get<bool>();
    };
    if (auto info = json.find("moduleInfo"); info != json.end() && info->is_object()) {
        LMModuleInfo& m = s->moduleInfo;
        text(*info, "Id", m.Id);
        text(*info, "Name", m.Name);
        text(*info, "Version", m.Version);
        text(*info, "LogColor", m.LogColor);
        text(*info, "PackageUrl", m.PackageUrl);
        flag(*info, "HasIssue", m.HasIssue);
        flag(*info, "IsDeprecated", m.IsDeprecated);
        flag(*info, "IsBeta", m.IsBeta);
        if (auto deps = info->find("Dependencies"); deps != info->end() && deps->is_array())
            for (const auto& d : *deps)
                if (d.is_string()) m.Dependencies.push_back(d.get<std::string>());
    }
    // Needs exactly four entries, and a non-number keeps its channel at 1: [0, "x", 0.5, 1]
    // becomes 0, 1, 0.5, 1, while a list of three is ignored.
    if (auto c = json.find("LogColor"); c != json.end() && c->is_array() && c->size() == 4)
        for (size_t i = 0; i < 4; ++i)
            if ((*c)[i].is_number()) s->LogColor[i] = (*c)[i].get<float>();
    flag(json, "logEnabled", s->logEnabled);
    return s;
}

}  // namespace kit
