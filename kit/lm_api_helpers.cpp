/*
 * Reads the signing settings and builds signatures and ids from them with OpenSSL. CreateUniqueId
 * goes through CreateToken, which fetches the key and hands it to SignatureWith, where the HMAC is
 * encoded as Base64. A missing key travels up as nullopt, while a failed digest throws
 * std::runtime_error.
 */
#include "kit/lm_api_helpers.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

#include "kit/lm_settings_store.h"

namespace kit {

namespace {
// A missing settings class reads as empty text, which the callers treat the same as an unset key.
std::string Setting(const char* className, const char* key) {
    auto settings = LMSettingsStore::Current().Settings(className);
    return settings ? settings->Text(key) : std::string();
}
}  // namespace

std::string LMAPIHelpers::HmacSha256(std::string_view key, std::string_view message) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
              message.size(), digest, &length))
        throw std::runtime_error("HMAC-SHA256 failed");
    // The length is passed because the raw digest may contain zero bytes, which would cut a C
    // string short.
    return std::string(reinterpret_cast<const char*>(digest), length);
}

std::string LMAPIHelpers::Base64(std::string_view bytes) {
    // Each started group of 3 bytes takes 4 characters, and EVP_EncodeBlock also writes a closing
    // NUL. For 32 bytes this reserves 4 * 11 + 1 = 45; the resize below drops the NUL and leaves
    // 44.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(written));
    return out;
}

std::string LMAPIHelpers::Hex(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    // The unsigned type keeps bytes from 0x80 up positive, so both indexes stay within 0 to 15:
    // 0xAF gives "af".
    for (unsigned char c : bytes) {
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
    return out;
}

std::string LMAPIHelpers::Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr)) throw std::runtime_error("MD5 failed");
    return Hex(std::string_view(reinterpret_cast<const char*>(digest), length));
}

std::string LMAPIHelpers::SignatureWith(std::string_view key, std::string_view message) {
    std::string text = Base64(HmacSha256(key, message));
    text.pop_back();
    return text;
}

std::optional<std::string> LMAPIHelpers::CreateToken(std::string_view message) {
    const std::string key = Setting(kSettingsClass, "SigningKey");
    if (key.empty()) return std::nullopt;
    return SignatureWith(key, message);
}

std::optional<std::string> LMAPIHelpers::GetBitString() {
    std::string id = Setting("LMMainSettings", "ApiKey");
    if (id.empty()) return std::nullopt;
    return id;
}

std::string LMAPIHelpers::CreateUniqueId(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& p : parts) joined += p;
    std::optional<std::string> token = CreateToken(joined);
    if (!token) return {};
    std::erase_if(*token, [](char c) { return c == '+' || c == '/' || c == '='; });
    return *token;
}

}  // namespace kit
