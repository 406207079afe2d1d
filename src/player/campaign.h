#pragma once

#include "player/save_data.h"

namespace rune {

/// The campaign's slots in order, each with what the save holds for it.
std::vector<SaveData::LEVEL_INFO> CampaignLevels();

/// A level's file name as a player reads it: "first_watch" is "First Watch".
std::string TitleOfLevel(std::string_view levelName);

}  // namespace rune
