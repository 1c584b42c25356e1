#pragma once

namespace platform {

// Where the game's chance comes from; tests hand in their own.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform in [0, 1).
    virtual double next() = 0;
};

// Seeded afresh from the clock at every draw, so each game start is independent of the last.
class ClockRandom final : public RandomSource {
public:
    double next() override;
};

}  // namespace platform
