#include "templates/game/knights.h"

#include "game/objects/regular_knight.h"
#include "templates/registry.h"

namespace rune {
namespace {

using enum RegularKnight::REGULAR_KNIGHT_TYPE;

Template Regular(const char* look, RegularKnight::REGULAR_KNIGHT_TYPE type) {
    return [=](Object& object) {
        AddKnight<RegularKnight, RegularKnightAnim>(object, look).regularKnightType = type;
    };
}

}  // namespace

void Dress(KnightAnim& anim, std::string_view look) {
    const std::string sheet = "knight/" + std::string(look) + "/";
    anim.idleAnim = Frames(sheet + "idle", 6);
    anim.popAnim = Frames(sheet + "pop", 6);
    anim.fallingAnim = Frames(sheet + "falling", 4);
    anim.rageAnim = Frames(sheet + "rage", 5);
    anim.electrifyAnim = Frames(sheet + "electrify", 4);
    // Timed so that he cheers on frame 22, with the sound.
    const std::span<const Sprite> landing = SpriteLibrary::Frames(sheet + "landing");
    anim.landingAnim = {{5, &landing[0]}, {9, &landing[1]}, {8, &landing[2]}, {16, &landing[3]}};
}

std::vector<Template> KnightDebris(std::string_view look) {
    return DebrisParts("debris/" + std::string(look),
                       {"helmet", "weapon", "shield", "boot", "tunic"});
}

void RegisterKnights(ObjectHelper& registry) {
    registry.enemyRegularKnightPrefabs = {Regular("plain", TYPE1), Regular("raider", TYPE2),
                                          Regular("yeoman", TYPE3)};
    registry.regularKnight1Parts = KnightDebris("plain");
    registry.regularKnight2Parts = KnightDebris("raider");
    registry.regularKnight3Parts = KnightDebris("yeoman");
}

}  // namespace rune
