/*
 * Converts plain values, vectors and colours between JSON and C++, as the end points of the
 * templates in the header. A plain value is checked for type and range first; on a mismatch a
 * problem is added and out keeps its value, so reading goes on and can collect more. Vectors and
 * colours are read through ReadRecord by way of small adapters that name their components.
 */
#include "engine/storage/record_json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

namespace record_json {

namespace {

// Whole numbers may be written as 12 or 12.0; anything else is not a whole number.
bool ReadWhole(const Json& json, int64_t min, int64_t max, int64_t& out) {
    // Tested first because is_number_integer also holds for unsigned numbers, and one above the
    // int64_t range would wrap. min needs no check, as both callers pass a negative one.
    if (json.is_number_unsigned()) {
        const uint64_t value = json.get<uint64_t>();
        if (value > static_cast<uint64_t>(max)) return false;
        out = static_cast<int64_t>(value);
        return true;
    }
    if (json.is_number_integer()) {
        const int64_t value = json.get<int64_t>();
        if (value < min || value > max) return false;
        out = value;
        return true;
    }
    if (json.is_number_float()) {
        // 2^63, the first double above every int64_t.
        constexpr double kBeyondInt64 = 9223372036854775808.0;
        const double value = json.get<double>();
        // For int64_t, max converted to double rounds up to 2^63, so comparing with max alone
        // would let 2^63 through to an undefined conversion; kBeyondInt64 stops it. 12.5 fails the
        // floor test.
        if (!std::isfinite(value) || value != std::floor(value) || value >= kBeyondInt64 ||
            value < static_cast<double>(min) || value > static_cast<double>(max))
            return false;
        out = static_cast<int64_t>(value);
        return true;
    }
    return false;
}

template <typename Int>
void ReadInt(const Json& json, const std::string& path, Int& out, Problems& problems) {
    if (!json.is_number()) {
        problems.Add(path, "expected a whole number");
        return;
    }
    int64_t value = 0;
    if (!ReadWhole(json, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max(), value)) {
        problems.Add(path, json.dump() + " is not a whole number in range");
        return;
    }
    // Loses nothing: the range of Int was applied above, where 3000000000 is refused for int32_t
    // and accepted for int64_t.
    out = static_cast<Int>(value);
}

template <typename Real>
void ReadReal(const Json& json, const std::string& path, Real& out, Problems& problems) {
    if (!json.is_number()) {
        problems.Add(path, "expected a number");
        return;
    }
    const double value = json.get<double>();
    // The limit is that of Real: 1e39 is refused for a float and read for a double.
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<Real>::max())) {
        problems.Add(path, json.dump() + " is out of range");
        return;
    }
    out = static_cast<Real>(value);
}

// Gives a Vector3 the VisitFields that ReadRecord calls. It holds a reference, so the vector must
// outlive it.
struct Vector3Fields {
    Vector3& v;
    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& visitor, Self& self) {
        visitor("x", self.v.x);
        visitor("y", self.v.y);
        visitor("z", self.v.z);
    }
};

struct ColorFields {
    Color& c;
    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& visitor, Self& self) {
        visitor("r", self.c.r);
        visitor("g", self.c.g);
        visitor("b", self.c.b);
        visitor("a", self.c.a);
    }
};

}  // namespace

void Read(const Json& json, const std::string& path, bool& out, Problems& problems) {
    if (!json.is_boolean()) {
        problems.Add(path, "expected true or false");
        return;
    }
    out = json.get<bool>();
}

void Read(const Json& json, const std::string& path, int32_t& out, Problems& problems) {
    ReadInt(json, path, out, problems);
}

void Read(const Json& json, const std::string& path, int64_t& out, Problems& problems) {
    ReadInt(json, path, out, problems);
}

void Read(const Json& json, const std::string& path, float& out, Problems& problems) {
    ReadReal(json, path, out, problems);
}

void Read(const Json& json, const std::string& path, double& out, Problems& problems) {
    ReadReal(json, path, out, problems);
}

void Read(const Json& json, const std::string& path, std::string& out, Problems& problems) {
    if (!json.is_string()) {
        problems.Add(path, "expected a text");
        return;
    }
    out = json.get<std::string>();
}

void Read(const Json& json, const std::string& path, Vector3& out, Problems& problems) {
    // Starts from the current value so that members left out keep theirs: {"y": 2} read over (1,
    // 5, 3) gives (1, 2, 3). A component with a problem keeps its old value too.
    Vector3 value = out;
    Vector3Fields fields{value};
    ReadRecord(json, path, fields, problems);
    out = value;
}

void Read(const Json& json, const std::string& path, Color& out, Problems& problems) {
    Color value = out;
    ColorFields fields{value};
    ReadRecord(json, path, fields, problems);
    out = value;
}

Json Write(bool value) { return value; }
Json Write(int32_t value) { return value; }
Json Write(int64_t value) { return value; }

Json Write(float value) {
    // NaN and infinity have no decimal digits to shorten, so they skip the text step.
    if (!std::isfinite(value)) return static_cast<double>(value);
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the string is built from the range up to result.ptr
    // before strtod reads it.
    return std::strtod(std::string(text, result.ptr).c_str(), nullptr);
}

Json Write(double value) { return value; }
Json Write(const std::string& value) { return value; }

// The member names must match those in Vector3Fields, or Read would report them as unknown.
Json Write(const Vector3& value) {
    return Json{{"x", Write(value.x)}, {"y", Write(value.y)}, {"z", Write(value.z)}};
}

Json Write(const Color& value) {
    return Json{{"r", Write(value.r)}, {"g", Write(value.g)}, {"b", Write(value.b)}, {"a", Write(value.a)}};
}

}  // namespace record_json

}  // namespace engine
