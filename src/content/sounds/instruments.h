#pragma once

#include "content/sounds/track.h"

namespace Vorne::Client::Sounds {

inline constexpr Instrument kMarimba{0.004,
                                     {{{1, 1, 0.24}, {2, 0.08, 0.12}, {4, 0.26, 0.05}, {9.2, 0.04, 0.014}}}};
inline constexpr Instrument kKalimba{0.005,
                                     {{{1, 1, 0.62}, {2, 0.16, 0.3}, {3, 0.05, 0.16}, {5.4, 0.09, 0.035}}}};
inline constexpr Instrument kHarp{0.007, {{{1, 1, 0.55}, {2, 0.42, 0.3}, {3, 0.18, 0.17}, {4, 0.07, 0.1}}}};
// Its first two partials beat against each other, which makes it shimmer.
inline constexpr Instrument kBell{0.004,
                                  {{{1, 1, 0.26}, {1.003, 0.35, 0.3}, {2, 0.2, 0.13}, {3.01, 0.09, 0.06}}}};
inline constexpr Instrument kPad{0.5, {{{0.998, 0.7, 3}, {1.002, 1, 3}, {2.001, 0.2, 2}}}};
// Rich in overtones, which carry it on small speakers.
inline constexpr Instrument kBass{0.012, {{{1, 1, 0.8}, {2, 0.6, 0.45}, {3, 0.26, 0.24}, {4, 0.1, 0.12}}}};
inline constexpr Instrument kWoodBlock{0.002, {{{1, 1, 0.022}, {1.58, 0.35, 0.012}, {2.6, 0.15, 0.007}}}};
inline constexpr Instrument kCoin{0.002, {{{1, 1, 0.08}, {1.5, 0.4, 0.06}, {2.76, 0.25, 0.035}}}};

}  // namespace Vorne::Client::Sounds
