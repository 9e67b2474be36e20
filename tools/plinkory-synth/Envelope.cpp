/*
 * Computes a note's level from time alone: Level decides whether the note is held or released, and
 * HeldLevel gives the attack, decay and sustain curve that release also starts from.
 */
#include "Envelope.h"

#include <algorithm>
#include <cmath>

namespace synth {

Envelope::Envelope(double attack, double decay, double sustain, double release, double curve)
    : attack(std::max(attack, 0.0)), decay(std::max(decay, 0.0)), sustain(std::clamp(sustain, 0.0, 1.0)),
      release(std::max(release, 0.0)), curve(std::max(curve, 0.1)) {}

double Envelope::HeldLevel(double t) const {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    t -= attack;
    // With sustain 0.5 and curve 2, halfway through the decay gives 0.5 + 0.5 * 0.25 = 0.625.
    if (t < decay) return sustain + (1.0 - sustain) * std::pow(1.0 - t / decay, curve);
    return sustain;
}

double Envelope::Level(double t, double gate) const {
    if (t < 0.0) return 0.0;
    if (t < gate) return HeldLevel(t);
    if (release <= 0.0) return 0.0;
    const double sinceRelease = t - gate;
    if (sinceRelease >= release) return 0.0;
    // Release starts from the level reached at the gate, so a note let go during its attack falls
    // from there without a jump.
    return HeldLevel(gate) * std::pow(1.0 - sinceRelease / release, curve);
}

}  // namespace synth
