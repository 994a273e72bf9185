#pragma once
// The scene layers and tags that the game's code compares.
#include <cstdint>
#include <string_view>

namespace gameplay {

namespace Layers {
constexpr int Default = 0;
constexpr int Ground = 6;      // floors, slopes, walls and ceilings the spider walks on
constexpr int Enemy = 7;       // creatures
constexpr int Player = 8;      // the spider
constexpr int MiniBot = 9;
constexpr int Zone = 10;       // base and building zones, area triggers
constexpr int Obstacle = 11;   // gates and props that block but are not walked on

constexpr uint32_t Mask(int layer) { return 1u << (layer & 31); }
}  // namespace Layers

namespace Tags {
constexpr std::string_view Player = "Player";
constexpr std::string_view Enemy = "Enemy";
constexpr std::string_view MiniBot = "MiniBot";
constexpr std::string_view Bullet = "Bullet";
}  // namespace Tags

}  // namespace gameplay
