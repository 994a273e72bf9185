#pragma once
// One record read from one JSON file: the file is read, parsed, read into a new record strictly
// (record_json.h) and then checked. Anything wrong ends in one error line,
//   "<kind> file <name> not found<fallback>"
//   "<kind> file <name> is too large<fallback>"
//   "<kind> file <name> is not valid JSON<fallback>"
//   "<kind> file <name> is invalid (<summary of the problems>)<fallback>"
// and in no record: the caller goes on with its built-in one. Nothing here stops the game.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/record_json.h"

namespace engine {

class RecordFile {
public:
    // The first problems and how many more there are: enough to say what is wrong without flooding the log.
    static constexpr std::size_t kProblemsShown = 5;

    // `kind` and `fallback` frame the error line ("Design data", ". Using the built-in defaults of GameData.");
    // `name` is how the line names the file.
    RecordFile(std::filesystem::path file, std::string name, std::string kind, std::string fallback)
        : file_(std::move(file)), name_(std::move(name)), kind_(std::move(kind)), fallback_(std::move(fallback)) {}

    // "a; b; c; d; e; and 2 more".
    static std::string Summary(const std::vector<std::string>& problems);

    // A new record read from `json`, then given to check(record, problems) when it read without a problem.
    template <typename T, typename Check>
    static T ReadChecked(const Json& json, const std::string& path, Check&& check, record_json::Problems& problems) {
        T record{};
        record_json::ReadRecord(json, path, record, problems);
        if (problems.list.empty()) check(std::as_const(record), problems);
        return record;
    }

    // The record of the file.
    template <typename T, typename Check>
    std::optional<T> Load(Check&& check) const {
        const FileStore::ReadResult read = ReadText();
        if (read.status != FileStore::ReadResult::Status::Read) {
            Report(read.status == FileStore::ReadResult::Status::TooLarge ? " is too large" : " not found");
            return std::nullopt;
        }
        return Parse<T>(read.text, std::forward<Check>(check));
    }

    // The record of a text standing for the file.
    template <typename T, typename Check>
    std::optional<T> Parse(std::string_view text, Check&& check) const {
        const std::optional<Json> json = ParseJson(text);
        if (!json) {
            Report(" is not valid JSON");
            return std::nullopt;
        }
        record_json::Problems problems;
        T record = ReadChecked<T>(*json, "", std::forward<Check>(check), problems);
        if (!problems.list.empty()) {
            Report(" is invalid (" + Summary(problems.list) + ")");
            return std::nullopt;
        }
        return record;
    }

private:
    FileStore::ReadResult ReadText() const;
    void Report(std::string_view what) const;

    std::filesystem::path file_;
    std::string name_;
    std::string kind_;
    std::string fallback_;
};

}  // namespace engine
