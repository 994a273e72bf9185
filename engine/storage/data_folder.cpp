/*
 * Decides where the data folder lies and turns plain file names into paths inside it. DefaultPath
 * only computes a location; SetPath stores one, and Resolve, Exists and Create work from that
 * stored path. An empty stored path means no folder is set, and those three then fail instead of
 * falling back to another place.
 */
#include "engine/storage/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/log/log.h"
#include "engine/text/escape.h"

namespace engine {
namespace {

// HOME wins over the user database, and an empty value counts as missing in both. An empty result
// tells the caller that neither source helped.
std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
    return {};
}

}  // namespace

std::filesystem::path DataFolder::DefaultPath(std::string_view appName) {
    if (!IsPlainName(appName)) {
        Log::Error("DataFolder: app name \"" + std::string(appName) + "\" is not a plain folder name");
        return {};
    }
    // Relative values of XDG_DATA_HOME are invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / appName;
    std::filesystem::path home = HomeFolder();
    if (home.empty()) {
        Log::Warning("DataFolder: no home folder is known; using the current folder for data");
        home = std::filesystem::current_path();
    }
    return home / ".local" / "share" / appName;
}

void DataFolder::SetPath(std::filesystem::path path) {
    // Fixing the path now keeps later changes of the current directory from moving the data. An
    // empty path stays empty, since it means "not set"; if the conversion fails, the relative path
    // is kept.
    if (!path.empty() && path.is_relative()) {
        std::error_code error;
        std::filesystem::path absolute = std::filesystem::absolute(path, error);
        if (!error) path = std::move(absolute);
    }
    path_ = std::move(path);
}

bool DataFolder::IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 3 keeps the NUL in the searched set; a plain literal would end before
    // it.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<std::filesystem::path> DataFolder::Resolve(std::string_view name) const {
    if (!IsPlainName(name)) {
        Log::Error("DataFolder: refused file name " + QuoteOutside(name) +
                   ": expected a plain file name inside the data folder");
        return std::nullopt;
    }
    if (path_.empty()) {
        Log::Error("DataFolder: no data folder is set; cannot use " + QuoteOutside(name));
        return std::nullopt;
    }
    // Joining is sound only after the name check: an absolute right-hand side would replace the
    // folder altogether.
    return path_ / name;
}

bool DataFolder::Exists() const {
    std::error_code error;
    return !path_.empty() && std::filesystem::is_directory(path_, error);
}

bool DataFolder::Create() const {
    if (path_.empty()) {
        Log::Error("DataFolder: no data folder is set");
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    // The second test catches a path that exists but is not a directory without an error having
    // been reported.
    if (error || !std::filesystem::is_directory(path_, error)) {
        Log::Error("DataFolder: could not create \"" + path_.string() + "\": " +
                   (error ? error.message() : std::string("a file is in the way")));
        return false;
    }
    return true;
}

}  // namespace engine
