#pragma once
// A ping-pong echo: each repeat crosses to the other side and loses some highs. Output is the wet signal only.
#include <cstddef>
#include <vector>

namespace synth {

class Echo {
public:
    Echo(double sampleRate, double delaySeconds, double feedback, double damp = 0.3);

    void Process(float inLeft, float inRight, float& outLeft, float& outRight);

private:
    std::vector<float> left, right;
    size_t index = 0;
    float feedback;
    float damp;
    float lowLeft = 0.0f, lowRight = 0.0f;
};

}  // namespace synth
