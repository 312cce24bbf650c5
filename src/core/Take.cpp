#include "core/Take.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <limits>

namespace zorva {

namespace {

double ToDb(double level) {
    return level > 0 ? 20 * std::log10(level) : -std::numeric_limits<double>::infinity();
}
double FromDb(double db) { return std::pow(10.0, db / 20); }

// The gain each sample may take so that no sample of the clip rises above `ceiling`: the
// least a sample needs over a window around it, smoothed over the same width. A sample's
// smoothed gain averages minima that each took that sample into account, so it is never
// above what that sample allows: nothing clips, and the gain moves in ramps of `width`
// rather than jumping at a peak.
void Limit(std::vector<float>& s, double ceiling, size_t width) {
    const size_t n = s.size();
    if (n == 0) return;
    std::vector<double> need(n);
    bool any = false;
    for (size_t i = 0; i < n; ++i) {
        double a = std::fabs(static_cast<double>(s[i]));
        need[i] = a > ceiling ? ceiling / a : 1.0;
        any = any || need[i] < 1;
    }
    if (!any) return;
    const size_t half = width / 2;
    // The least need over [i - half, i + half], by a sliding window's queue of minima.
    std::vector<double> least(n);
    std::deque<size_t> q;
    size_t added = 0;
    for (size_t i = 0; i < n; ++i) {
        size_t hi = std::min(n - 1, i + half);
        for (; added <= hi; ++added) {
            while (!q.empty() && need[q.back()] >= need[added])
                q.pop_back();
            q.push_back(added);
        }
        while (q.front() + half < i)
            q.pop_front();
        least[i] = need[q.front()];
    }
    // Its mean over the same window.
    std::vector<double> sum(n + 1, 0);
    for (size_t i = 0; i < n; ++i)
        sum[i + 1] = sum[i] + least[i];
    for (size_t i = 0; i < n; ++i) {
        size_t lo = i >= half ? i - half : 0, hi = std::min(n - 1, i + half);
        double g = (sum[hi + 1] - sum[lo]) / static_cast<double>(hi + 1 - lo);
        // The mean's rounding may leave it a hair above the least it averages.
        g = std::min(g, need[i]);
        s[i] = static_cast<float>(s[i] * g);
    }
}

}  // namespace

double RmsDb(std::span<const float> samples) {
    if (samples.empty()) return ToDb(0);
    double sum = 0;
    for (float v : samples)
        sum += static_cast<double>(v) * v;
    return ToDb(std::sqrt(sum / static_cast<double>(samples.size())));
}

double PeakDb(std::span<const float> samples) {
    double peak = 0;
    for (float v : samples)
        peak = std::max(peak, std::fabs(static_cast<double>(v)));
    return ToDb(peak);
}

ProcessedTake ProcessTake(std::span<const float> in, int rate, const TakeShape& shape) {
    ProcessedTake out;
    if (rate <= 0 || in.empty()) {
        out.problem = TakeProblem::Silent;
        return out;
    }
    // A microphone's offset from zero is no sound.
    double mean = 0;
    for (float v : in)
        mean += v;
    mean /= static_cast<double>(in.size());

    // The level of each 10 ms window.
    const size_t window = std::max<size_t>(1, static_cast<size_t>(rate / 100));
    const size_t windows = (in.size() + window - 1) / window;
    std::vector<double> level(windows);
    double loudest = -std::numeric_limits<double>::infinity();
    for (size_t w = 0; w < windows; ++w) {
        size_t lo = w * window, hi = std::min(in.size(), lo + window);
        double sum = 0;
        for (size_t i = lo; i < hi; ++i) {
            double v = in[i] - mean;
            sum += v * v;
        }
        level[w] = ToDb(std::sqrt(sum / static_cast<double>(hi - lo)));
        loudest = std::max(loudest, level[w]);
    }
    if (!(loudest > shape.floorDb)) {
        out.problem = TakeProblem::Silent;
        return out;
    }
    const double sound = std::max(shape.floorDb, loudest - shape.belowLoudestDb);
    size_t first = 0, last = windows - 1;
    while (level[first] <= sound)
        ++first;
    while (level[last] <= sound)
        --last;
    const size_t begin = first * window, end = std::min(in.size(), (last + 1) * window);
    const double seconds = static_cast<double>(end - begin) / rate;
    if (seconds < shape.shortestSeconds) {
        out.problem = TakeProblem::TooShort;
        return out;
    }
    if (seconds > shape.longestSeconds) {
        out.problem = TakeProblem::TooLong;
        return out;
    }
    auto count = [&](double s) { return static_cast<size_t>(std::lround(s * rate)); };
    const size_t from = begin > count(shape.leadSeconds) ? begin - count(shape.leadSeconds) : 0;
    const size_t to = std::min(in.size(), end + count(shape.tailSeconds));
    std::vector<float>& s = out.samples;
    s.reserve(to - from);
    for (size_t i = from; i < to; ++i)
        s.push_back(static_cast<float>(in[i] - mean));

    // Brought to the loudness asked for, then its peaks limited; the limiter takes a
    // little loudness away, so the two are done again until the level holds.
    const double ceiling = FromDb(shape.ceilingDb);
    const size_t width = std::max<size_t>(3, count(0.01));
    for (int round = 0; round < 4; ++round) {
        double gain = FromDb(shape.targetRmsDb - RmsDb(s));
        for (float& v : s)
            v = static_cast<float>(v * gain);
        Limit(s, ceiling, width);
        if (std::fabs(RmsDb(s) - shape.targetRmsDb) < 0.1) break;
    }
    // The cut edges fade in and out over 5 ms, so they do not click.
    const size_t fade = std::min(s.size() / 2, count(0.005));
    for (size_t i = 0; i < fade; ++i) {
        auto g = static_cast<float>(static_cast<double>(i) / static_cast<double>(fade));
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
    return out;
}

namespace {
void Put(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
uint32_t Get(std::string_view b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<uint32_t>(static_cast<unsigned char>(b[at + static_cast<size_t>(i)]))
             << (8 * i);
    return v;
}
}  // namespace

std::string EncodeWav(std::span<const float> samples, int rate) {
    const auto bytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + bytes);
    out += "RIFF";
    Put(out, 36 + bytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, static_cast<uint32_t>(rate), 4);
    Put(out, static_cast<uint32_t>(rate) * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out += "data";
    Put(out, bytes, 4);
    for (float v : samples) {
        double c = std::clamp(static_cast<double>(v), -1.0, 1.0);
        auto q = static_cast<int16_t>(std::lround(c * 32767));
        Put(out, static_cast<uint16_t>(q), 2);
    }
    return out;
}

bool DecodeWav(std::string_view b, std::vector<float>& samples, int& rate, std::string& why) {
    samples.clear();
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") {
        why = "not a WAV file";
        return false;
    }
    uint32_t format = 0, channels = 0, bits = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string_view id = b.substr(at, 4);
        size_t size = Get(b, at + 4, 4), body = at + 8;
        if (size > b.size() - body) size = b.size() - body;
        if (id == "fmt " && size >= 16) {
            format = Get(b, body, 2);
            channels = Get(b, body + 2, 2);
            rate = static_cast<int>(Get(b, body + 4, 4));
            bits = Get(b, body + 14, 2);
            if (format == 0xfffe && size >= 26) format = Get(b, body + 24, 2);
        } else if (id == "data") {
            if (channels == 0 || rate <= 0 || !(format == 1 || (format == 3 && bits == 32)) ||
                bits % 8 != 0 || bits == 0 || bits > 32) {
                why = "not a PCM or float WAV file";
                return false;
            }
            const size_t width = bits / 8, frame = width * channels;
            for (size_t f = body; f + frame <= body + size; f += frame) {
                double mixed = 0;
                for (size_t c = 0; c < channels; ++c) {
                    size_t p = f + c * width;
                    uint32_t raw = Get(b, p, static_cast<int>(width));
                    double v = 0;
                    if (format == 3) {
                        float x = 0;
                        std::memcpy(&x, &raw, 4);
                        v = x;
                    } else if (width == 1) {
                        v = (static_cast<double>(raw) - 128) / 128;
                    } else {
                        uint32_t sign = 1u << (bits - 1);
                        int64_t s = static_cast<int64_t>(raw ^ sign) - static_cast<int64_t>(sign);
                        v = static_cast<double>(s) / static_cast<double>(sign);
                    }
                    mixed += v;
                }
                samples.push_back(static_cast<float>(mixed / channels));
            }
            return true;
        }
        at = body + size + (size & 1);
    }
    why = "a WAV file without sound";
    return false;
}

}  // namespace zorva
