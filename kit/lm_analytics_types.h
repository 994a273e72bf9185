/*
 * Defines the event kinds and their text lookups. The numbers run on from 1 without gaps and index
 * the name tables, so a new kind needs its name at the same position.
 */
#pragma once
// The kinds that progression and ad events carry.
#include <cstdint>
#include <string_view>

namespace kit {

enum class LevelStatus { Start = 1, Complete = 2, Fail = 3 };
enum class AdAction { Clicked = 1, FailedShow, Loaded, Request, RewardReceived, Show, Undefined, Dismissed, Impression };
enum class AdType { Banner = 1, Interstitial, OfferWall, Playable, RewardedVideo, Video, Undefined, AppOpen, MREC };

std::string_view LevelStatusName(LevelStatus status);
std::string_view AdActionName(AdAction action);
std::string_view AnalyticsAdTypeName(AdType type);

}  // namespace kit
