#pragma once
// Signing of the kit's reports to the publisher's server. The signing key (settings class
// "LMPVAdjustVerificationSettings", "SigningKey") and the key id (the main settings' "ApiKey") are deployment
// settings; without them nothing is signed: the functions answer none (or an empty id) and the caller refuses
// to send. The key id is never derived from the key.
//
// A signature is the standard Base64 text of HMAC-SHA256(key, message) without its last character (the 44
// characters of 32 bytes end in one "="), over the message's bytes exactly as given.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

class LMAPIHelpers {
public:
    static constexpr const char* kSettingsClass = "LMPVAdjustVerificationSettings";

    static std::optional<std::string> CreateToken(std::string_view message);
    static std::optional<std::string> GetBitString();
    // The signature of the texts joined, with every "+", "/" and "=" removed; empty without a signing key.
    static std::string CreateUniqueId(const std::vector<std::string>& parts);

    // The building blocks, with the key given.
    static std::string SignatureWith(std::string_view key, std::string_view message);
    static std::string HmacSha256(std::string_view key, std::string_view message);  // 32 raw bytes
    static std::string Base64(std::string_view bytes);
    static std::string Md5Hex(std::string_view bytes);  // 32 lower-case hexadecimal digits
    static std::string Hex(std::string_view bytes);
};

}  // namespace kit
