#pragma once

#include "recipe.h"

namespace rune {

/// The largest sample. Throws std::runtime_error for silence, which no recipe means to make.
double Peak(const Samples& samples);
/// Lengthens `mix` where it must.
void MixInto(Samples& mix, const Samples& added, std::size_t offset, double gain);
/// Adds the echoes of a small stone hall to a mono clip.
void AddRoom(Samples& samples, double amount);
/// Removes any offset from a mono clip, cuts its inaudible tail and eases both ends to zero.
void Tidy(Samples& samples);
/// Lays whatever rings on past `length` over the start, so that the end runs into the beginning.
void FoldIntoLoop(Samples& samples, std::size_t length);
/// Brings the loudest tenth of a second to the common loudness plus `decibels`, or as near to it
/// as the peaks allow.
void SetLoudness(Samples& samples, double decibels);

}  // namespace rune
