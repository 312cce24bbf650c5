// The modes in the order the level-selection and results screens walk them:
// the bonus stages first, then the regular ones, Easy, Normal and Hard within a
// stage. Each row also names the modes that finishing it opens; the results
// screen's unlock lines name the same modes.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "progress/ModeTable.hpp"

namespace zorva {

struct ScreenModeRow {
    Mode mode;
    // The follow-on modes, in the order of the results screen's two unlock lines.
    std::array<std::optional<Mode>, 2> opens;
};

// clang-format off
inline constexpr std::array<ScreenModeRow, kModeCount> kScreenModes{{
    {Mode::BLev1E, {Mode::BLev1N, Mode::BLev2E}},
    {Mode::BLev1N, {Mode::BLev1H, std::nullopt}},
    {Mode::BLev1H, {std::nullopt, std::nullopt}},
    {Mode::BLev2E, {Mode::BLev2N, Mode::BLev3E}},
    {Mode::BLev2N, {Mode::BLev2H, std::nullopt}},
    {Mode::BLev2H, {std::nullopt, std::nullopt}},
    {Mode::BLev3E, {Mode::BLev3N, Mode::BLev4E}},
    {Mode::BLev3N, {Mode::BLev3H, std::nullopt}},
    {Mode::BLev3H, {std::nullopt, std::nullopt}},
    {Mode::BLev4E, {Mode::BLev4N, std::nullopt}},
    {Mode::BLev4N, {Mode::BLev4H, std::nullopt}},
    {Mode::BLev4H, {std::nullopt, std::nullopt}},
    {Mode::Lev1E,  {Mode::Lev1N,  Mode::Lev2E}},
    {Mode::Lev1N,  {Mode::Lev1H,  std::nullopt}},
    {Mode::Lev1H,  {std::nullopt, std::nullopt}},
    {Mode::Lev2E,  {Mode::Lev2N,  Mode::Lev3E}},
    {Mode::Lev2N,  {Mode::Lev2H,  std::nullopt}},
    {Mode::Lev2H,  {std::nullopt, std::nullopt}},
    // Level 3 Easy leads to no bonus stage.
    {Mode::Lev3E,  {Mode::Lev3N,  std::nullopt}},
    {Mode::Lev3N,  {Mode::Lev3H,  std::nullopt}},
    {Mode::Lev3H,  {std::nullopt, std::nullopt}},
}};
// clang-format on

// A difficulty as the screens name it, by Difficulty.
inline constexpr std::array<std::string_view, 3> kDifficultyNames{"Easy", "Normal", "Hard"};
constexpr std::string_view NameOf(Difficulty d) { return kDifficultyNames[static_cast<size_t>(d)]; }

}  // namespace zorva
