// SPDX-License-Identifier: GPL-3.0-or-later
// Expected category scores worked out from face counts, independently of the engine.

#include "tests/robust/score_oracle.h"

#include <algorithm>

namespace pentazo {
namespace {

struct Tally {
    std::array<int, kFaceCount> count{};
    int sum = 0;
    int most = 0;
    int run = 0;  // longest run of consecutive faces
    bool fullHouse = false;
};

// Faces are 0-based and each adds face+1 to the sum; a face outside 0..5 makes at() throw. Faces
// {0,1,2,3,5} give counts 1,1,1,1,0,1, so run is 4.
Tally TallyOf(const std::array<std::int32_t, kDiceCount>& faces) {
    Tally t;
    for (auto face : faces) {
        ++t.count.at(static_cast<std::size_t>(face));
        t.sum += face + 1;
    }
    int run = 0;
    for (int c : t.count) {
        run = c > 0 ? run + 1 : 0;
        t.run = std::max(t.run, run);
        t.most = std::max(t.most, c);
    }
    // Needs exactly one count of three and one of two, so five of a kind is no full house.
    const bool three = std::count(t.count.begin(), t.count.end(), 3) == 1;
    const bool two = std::count(t.count.begin(), t.count.end(), 2) == 1;
    t.fullHouse = three && two;
    return t;
}

}  // namespace

int ExpectedScore(int category, const std::array<std::int32_t, kDiceCount>& faces, bool joker) {
    const Tally t = TallyOf(faces);
    if (category >= 1 && category <= 6) {
        // Category n counts face n-1, and a joker scores as if all five dice showed it.
        return joker ? 5 * category : category * t.count[static_cast<std::size_t>(category - 1)];
    }
    switch (category) {
        // Joker fills each lower category with a fixed score, except 12, which still needs five of
        // a kind.
        case 7: return joker ? 30 : (t.most >= 3 ? t.sum : 0);
        case 8: return joker ? 40 : (t.most >= 4 ? t.sum : 0);
        case 9: return t.fullHouse || joker ? 25 : 0;
        case 10: return t.run >= 4 || joker ? 30 : 0;
        case 11: return t.run == 5 || joker ? 40 : 0;
        case 12: return t.most == 5 ? 50 : 0;
        case 13: return joker ? 30 : t.sum;
        // -1 marks a category outside 1..13.
        default: return -1;
    }
}

int MaxScore(int category) {
    if (category >= 1 && category <= 6) return 5 * category;
    // Holds categories 7..13 in order. Any category below 1 or above 13 makes at() throw.
    constexpr std::array<int, 7> kLower{30, 40, 25, 30, 40, 50, 30};
    return kLower.at(static_cast<std::size_t>(category - 7));
}

}  // namespace pentazo
