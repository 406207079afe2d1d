#pragma once

#include "platform/scene/object.h"

namespace rune {

/// A running spell. It hangs below the spell controller, and lowers its flag when it ends.
class SpellEffect : public Component {
public:
    /// Ends it now.
    virtual void Reset();

protected:
    /// `flag` is one of the spell controller's, or null.
    explicit SpellEffect(bool* flag) : flag(flag) {}

    void RaiseFlag() { *flag = true; }

private:
    bool* flag;
};

/// Keeps the one effect of a kind that is running in `instance`.
template <class Kind>
class SingleSpell : public SpellEffect {
public:
    static inline Handle<Kind> instance;

    void OnCreated() override { instance = static_cast<Kind*>(this); }
    void Reset() override {
        if (instance == this) instance = nullptr;
        SpellEffect::Reset();
    }

protected:
    using SpellEffect::SpellEffect;
};

}  // namespace rune
