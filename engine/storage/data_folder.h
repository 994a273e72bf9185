#pragma once
// The persistent data folder: the one place where the game keeps what must outlive the process
// (save file, preferences, events log). Its location is a setting of the app, kept by the running engine
// (Engine::Storage()); the folder itself is created on demand by the first write.
//
// Callers name files by plain file name ("data.json"). A name that could reach outside the folder
// (absolute path, "..", any separator) is refused with an error, so no data file can ever be written
// elsewhere by mistake.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class DataFolder {
public:
    DataFolder() = default;
    explicit DataFolder(std::filesystem::path path) { SetPath(std::move(path)); }

    // $XDG_DATA_HOME/<appName> when XDG_DATA_HOME is an absolute path, else ~/.local/share/<appName>.
    // Returns an empty path (and logs an error) when appName is not a plain file name.
    static std::filesystem::path DefaultPath(std::string_view appName);

    // A relative path is made absolute against the current directory at the time of the call.
    void SetPath(std::filesystem::path path);
    const std::filesystem::path& Path() const { return path_; }

    // True for a non-empty name that stays inside the folder: not "." or "..", no '/', '\\' or NUL.
    static bool IsPlainName(std::string_view name);

    // The full path of a file in the folder, or nothing (with an error logged) when the name is
    // refused or no folder is set.
    std::optional<std::filesystem::path> Resolve(std::string_view name) const;

    // Creates the folder and its parents if needed. Logs an error and returns false on failure.
    bool Create() const;
    // Whether the folder exists as a directory (false when no folder is set).
    bool Exists() const;

    // The running engine's data folder (Engine::Storage()), for game code; defined with the engine. Empty
    // until the app (or a test) sets it.
    static const DataFolder& Current();

private:
    std::filesystem::path path_;
};

}  // namespace engine
