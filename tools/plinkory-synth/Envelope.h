#pragma once
// Attack, decay, sustain, release as a pure function of time, so any sample of a note can be asked for.
// Attack rises linearly; decay and release fall on a power curve that lands exactly on their targets, so a
// note always ends at zero (no click at its end).

namespace synth {

class Envelope {
public:
    Envelope(double attack, double decay, double sustain, double release, double curve = 2.0);

    /// Level 0..1 at `t` seconds after the start for a note held for `gate` seconds.
    double Level(double t, double gate) const;
    /// Seconds until the envelope is silent for a note held for `gate` seconds.
    double Length(double gate) const { return gate + release; }

private:
    double HeldLevel(double t) const;

    double attack;
    double decay;
    double sustain;
    double release;
    double curve;
};

}  // namespace synth
