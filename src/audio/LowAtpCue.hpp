#pragma once

// When the low-ATP sound is due: the first time ATP falls below 10, as the counter turns red, and
// again only after it has climbed back to 20 or more, so that ATP that hovers about 10 does not
// sound again and again. A lost play-through has its own sound.
class LowAtpCue {
  public:
    static constexpr double soundsBelowAtp = 10.0;
    static constexpr double rearmsAtAtp = 20.0;

    // The ATP after a step, and whether the step lost the play-through: true when the sound is
    // due now.
    bool due(double atp, bool lost);

  private:
    bool armed = true;
};
