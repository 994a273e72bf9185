#pragma once
// The envelope of a stored record: the magic "SHREC", a format byte, the text's length as eight little-endian
// bytes, then the text itself. Open gives back the text of an intact envelope and nothing for any other bytes.
#include <optional>
#include <string>
#include <string_view>

namespace gameplay {

class RecordEnvelope {
public:
    static std::string Seal(std::string_view text);
    static std::optional<std::string> Open(std::string_view bytes);
};

}  // namespace gameplay
