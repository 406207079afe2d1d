#pragma once

#include "game/objects/knight.h"

namespace rune {

/// A knight whose fall the player feels.
class HeavyKnight : public Knight {
    void Thud() override;
};

class GoldenKnightAnim : public KnightAnim {
    std::string_view SurpriseSound() const override { return "golden_knight_surprise"; }
};

/// Gilded, and usually under several balloons.
class GoldenKnight : public HeavyKnight {
public:
    ELEMENT CountsAs() const override { return ELEMENT::GOLDEN; }

private:
    void EmitDebris(Vec2 position) override;
};

class DarkKnightAnim : public KnightAnim {
    std::string_view SurpriseSound() const override { return "dark_knight_surprise"; }
};

/// Takes its balloons from a level's second set, where the hard runes are.
class DarkKnight : public HeavyKnight {
public:
    ELEMENT CountsAs() const override { return ELEMENT::DARK; }
    void SetupBalloonsWithInfo(const Level::SpawnElement& info, int ropeLength) override;

private:
    void EmitDebris(Vec2 position) override;
};

/// The king also sweats, and laughs whenever he lands.
class KingKnightAnim : public KnightAnim {
public:
    Entries sweatAnim;

private:
    void RegisterAnimations() override;
    void OnPostAnimate(ANIM_ID animationId) override;
};

/// Comes down slowly under 25 balloons, of which five show a rune at a time.
class KingKnight : public HeavyKnight {
public:
    KingKnight() { keepsItsWaysAsFrog = true; }

    ELEMENT CountsAs() const override { return ELEMENT::KING; }
    /// He brings his own.
    void SetupBalloonsWithDefList(std::span<const BALLOON_DEF>, int) override {
        SetUpBalloonsClassic();
    }
    void SetUpBalloonsClassic();
    void OnFrame() override;

private:
    void EmitDebris(Vec2 position) override;
    void EmitCoins(Vec2 position) override;
};

}  // namespace rune
