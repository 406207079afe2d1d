/*
 * Tells code at compile time whether NDEBUG was left undefined.
 */
#pragma once

namespace rune {

#ifdef NDEBUG
inline constexpr bool IS_DEVELOPMENT_BUILD = false;
#else
inline constexpr bool IS_DEVELOPMENT_BUILD = true;
#endif

}  // namespace rune
