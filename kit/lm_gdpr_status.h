#pragma once
// A data-protection answer: targeted advertising, analytics, and whether the player is above the age limit.
namespace kit {

struct LMGDPRStatus {
    bool TargetedAdvertisingAccepted = true;
    bool AnalyticsAccepted = true;
    bool IsAboveAgeLimit = true;

    static LMGDPRStatus FullyAccepted() { return {true, true, true}; }
    static LMGDPRStatus Refused() { return {false, false, false}; }
    bool IsFullyAccepted() const { return TargetedAdvertisingAccepted && AnalyticsAccepted && IsAboveAgeLimit; }
    // Targeted advertising accepted by a player above the age limit: what "hasGdprConsent" records.
    bool HasConsent() const { return TargetedAdvertisingAccepted && IsAboveAgeLimit; }
    void SetGDPRValues(const LMGDPRStatus& other) { *this = other; }
    void SetGDPRValues(bool targeted, bool analytics, bool aboveAgeLimit) { *this = {targeted, analytics, aboveAgeLimit}; }
};

}  // namespace kit
