#include "reverb.hpp"

#include <array>

namespace soundgen {

namespace {

// Feedback comb with a damped loop: highs fade faster than lows, as in a furnished room.
class Comb {
public:
    Comb(std::size_t length, float feedback, float damp) : line_(length, 0.0f), feedback_(feedback), damp_(damp) {}
    float process(float x) {
        const float y = line_[pos_];
        low_ = y + (low_ - y) * damp_;
        line_[pos_] = x + low_ * feedback_;
        pos_ = (pos_ + 1) % line_.size();
        return y;
    }

private:
    Mono line_;
    float feedback_, damp_, low_ = 0;
    std::size_t pos_ = 0;
};

// Schroeder allpass: smears echoes into a smooth wash without colouring the tone.
class Allpass {
public:
    explicit Allpass(std::size_t length) : line_(length, 0.0f) {}
    float process(float x) {
        const float delayed = line_[pos_];
        const float y = delayed - 0.5f * x;
        line_[pos_] = x + 0.5f * delayed;
        pos_ = (pos_ + 1) % line_.size();
        return y;
    }

private:
    Mono line_;
    std::size_t pos_ = 0;
};

class Room {
public:
    // `spread` offsets the delay lengths so left and right decorrelate into width.
    explicit Room(std::size_t spread)
        : combs_{Comb(1309 + spread, 0.84f, 0.35f), Comb(1637 + spread, 0.84f, 0.35f),
                 Comb(1811 + spread, 0.84f, 0.35f), Comb(1931 + spread, 0.84f, 0.35f)},
          allpasses_{Allpass(221 + spread), Allpass(75 + spread)} {}
    float process(float x) {
        float y = 0;
        for (Comb& c : combs_) y += c.process(x);
        for (Allpass& a : allpasses_) y = a.process(y);
        return y * 0.25f;
    }

private:
    std::array<Comb, 4> combs_;
    std::array<Allpass, 2> allpasses_;
};

}  // namespace

void add_loop_reverb(Channels& loop, const Channels& send, float wet) {
    for (std::size_t ch = 0; ch < loop.size(); ++ch) {
        Room room(ch * 23);
        for (const float s : send[ch]) room.process(s);
        for (std::size_t i = 0; i < loop[ch].size(); ++i) loop[ch][i] += wet * room.process(send[ch][i]);
    }
}

}  // namespace soundgen
