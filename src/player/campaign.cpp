/*
 * Holds the campaign's levels as one table and turns it into SaveData's level records. A row's
 * place in the table is its level's index, so moving a row renumbers levels, and the static_assert
 * stops the build when the number of rows and SaveData::LEVEL_COUNT differ. CampaignLevels builds
 * a fresh list on each call, picking a layout by how many panels a row fills. TitleOfLevel does
 * not read the table: it makes a readable title out of a level name written with underscores.
 */
#include "player/campaign.h"

#include <array>

namespace rune {
namespace {

using enum SaveData::PORTRAIT;

// Rows are filled by position, and CampaignLevels unpacks the members in this same order, so a
// member moved or added here must be moved or added there too. Panels that a row leaves out are
// null, and those nulls are how the number of panels is known, so a row must fill them from the
// front, without gaps. The first is handed on without a check, so each row needs one.
struct Briefing {
    const char* level;
    SaveData::PORTRAIT portrait;
    const char* words;
    /// One to three.
    std::array<const char*, 3> panels;
};

// clang-format off
constexpr Briefing BRIEFINGS[]{
    {"first_watch", CLASSIC_KING, "Knights. On balloons. Do something, wizard, they are looking in at my bath.",
     {"Pop as many knights as you can. Let none land."}},
    {"two_for_one", JOKER, "One knight falling is an accident. Two at once is comedy!",
     {"One rune pops every balloon that bears it.", "Drop two knights at once for a combo."}},
    {"hold_the_wall", BEAVER, "I built this wall with my own teeth. Mind the paintwork.",
     {"Each knight who lands costs a shield.", "The more you keep, the more stars."}},
    {"sticky_fingers", RED_NOSE, "Somebody keeps emptying my purse, and for once it is not the innkeeper.",
     {"Survive until the time is up.", "Thieves steal your coins while they hang.", "Five runes open a chest."}},
    {"powder_kegs", ORC, "Orc have plan. Plan is BOOM. Orc has no second plan.",
     {"Pop as many knights as you can.", "A barrel blows up all that is near it."}},
    {"low_flying", FAIRY, "Take my carpet, dear. It pulls to the left and it hates being stood on.",
     {"Survive, and touch no knight.", "Draw < or > to change lanes."}},
    {"damsel_drop", CLASSIC_KING, "My daughters have taken up skydiving. All of them. Today.",
     {"Draw < or > to move the carpet.", "Catch every princess.", "Keep popping the knights!"}},
    {"hot_air", TROLL, "Him full of hot air. Give him more. Troll want to see what happens.",
     {"Draw the rune on a pumper's sign six times.", "Keep the wall standing."}},
    {"lock_and_key", SKELETON, "I waited to be rescued once. Do be quicker than that.",
     {"Pop as many knights as you can.", "Runes break a princess's locks.", "Free her before you blast her knight."}},
    {"over_the_rainbow", FAIRY, "So many balloons, and only one of them holds him up. Vanity!",
     {"Draw the rune in the colour of his gem, and all his balloons pop.", "Copy a bubble's rune to cast its spell."}},
    {"lights_out", SKELETON, "I find the dark restful. But then, I have no eyes.",
     {"Survive the night.", "Some runes blink. Draw while they show.", "A blank pink balloon is an upright line."}},
    {"bombs_away", ORC, "Drop bomb on knight: good. Drop bomb on Orc's floor: Orc sad.",
     {"Keep the wall standing.", "Drop a bomb only on a knight.", "Spikes are always safe to drop."}},
    {"short_of_ink", RED_NOSE, "There has been a mix-up between the ink and the plum brandy. Make it last.",
     {"You have only twenty drawings.", "Wait until each one pops a crowd."}},
    {"cloak_and_dagger", JOKER, "Knock knock. Who's there? No, really, who is that behind you?",
     {"Survive until the time is up.", "Pop a spy before he reaches you."}},
    {"broadside", BEAVER, "Iron balloons! I chipped a tooth. Fetch the big gun.",
     {"Only the cannon pops iron.", "A caret raises it and a V lowers it.", "A flat line fires."}},
    {"either_or", TROLL, "Troll can count to two. So now wizard count to two.",
     {"Only the two runes beside you work.", "Drawing either brings a new pair."}},
    {"incoming", ORC, "They throw things at Orc. Throwing things is ORC'S job.",
     {"Survive, and touch no knight.", "Pop what the bombardiers throw.", "Draw a tall balloon from the bottom up."}},
    {"forbidden_rune", JOKER, "Three lovely balloons for you! Whatever you do, don't think of the first one.",
     {"Drawing your own balloon's rune pops it. Do not lose all three.", "Let the wall take a knight instead."}},
    {"thin_air", FAIRY, "Higher, higher! You can see the whites of their visors from here.",
     {"Make combos, high on the carpet.", "Draw < or > to dodge."}},
    {"the_big_king", CLASSIC_KING, "That is my brother. He was always the heavy one. Do not go easy.",
     {"Pop as many knights as you can.", "Their king has 25 balloons."}},
};
// clang-format on
static_assert(std::size(BRIEFINGS) == SaveData::LEVEL_COUNT);

}  // namespace

std::vector<SaveData::LEVEL_INFO> CampaignLevels() {
    std::vector<SaveData::LEVEL_INFO> levels;
    for (const auto& [level, portrait, words, panels] : BRIEFINGS) {
        using enum SaveData::LAYOUT;
        // The list's size before the addition is the new level's index, 0 for the first row. The
        // last panel that is filled decides the layout: `first_watch` has one and gets ONE_PANEL,
        // `two_for_one` has two, and `sticky_fingers` has three. The second and third become empty
        // strings where they are missing, so no null pointer is passed on.
        levels.emplace_back(static_cast<int>(levels.size()), level,
                            panels[2]   ? THREE_PANELS
                            : panels[1] ? TWO_PANELS
                                        : ONE_PANEL,
                            portrait, words, panels[0], panels[1] ? panels[1] : "",
                            panels[2] ? panels[2] : "");
    }
    return levels;
}

// `two_for_one` becomes `Two For One`. Looking at the title built so far, rather than at the name,
// covers the first letter and those after an underscore with one test. An empty name gives an
// empty title.
std::string TitleOfLevel(std::string_view levelName) {
    std::string title;
    for (const char c : levelName) {
        const bool startsWord = title.empty() || title.back() == ' ';
        title += c == '_' ? ' ' : startsWord ? static_cast<char>(std::toupper(c)) : c;
    }
    return title;
}

}  // namespace rune
