/*
 * Numbers the sets of up to five dice and links them, so that callers can work with small indexes
 * instead of dice. The constructor builds everything once: first the sets and throws in key order,
 * then the links to sets one die larger, the order by size and the subsets of each throw.
 * CountFaces and IndexOf lead from dice to a set's number.
 */
#include "rules/DiceMultisets.h"

#include <QtGlobal>
#include <algorithm>

namespace {

constexpr int KeyBase = DiceCount + 1;   // a face's count is 0..5

// Face 1 is the lowest digit: three ones and a two give 3 + 1 * 6 = 9.
int KeyOf(const TFaceCounts& Counts)
{
    int key = 0;
    for (int f = FaceCount; f >= 1; --f)
        key = key * KeyBase + Counts[f];
    return key;
}

} // namespace

TFaceCounts CountFaces(const std::array<int, DiceCount + 1>& Faces)
{
    TFaceCounts counts{};
    for (int i = 1; i <= DiceCount; ++i)
        if (Faces[i] >= 1 && Faces[i] <= FaceCount)
            ++counts[Faces[i]];
    return counts;
}

int TDiceMultisets::IndexOf(const TFaceCounts& Counts) const
{
    // Counts adding up to more than five dice give -1, and a single count above five would spill
    // into the next face's digit.
    return ByKey[KeyOf(Counts)];
}

const TDiceMultisets& TDiceMultisets::Get()
{
    // Never destroyed: the tables' worker may still be reading the sets
    // while the program ends, and the end waits for it only after the
    // statics made since start-up are gone.
    static const TDiceMultisets* const sets = new TDiceMultisets;
    return *sets;
}

TDiceMultisets::TDiceMultisets()
{
    int keys = 1;
    for (int f = 1; f <= FaceCount; ++f)
        keys *= KeyBase;
    ByKey.assign(keys, -1);

    // Every count vector with at most five dice, in the order of their keys.
    int count = 0, rolls = 0;
    for (int key = 0; key < keys; ++key) {
        TFaceCounts c{};
        int rest = key, size = 0;
        // Takes the digits off in the order KeyOf gives them weight, face 1 first.
        for (int f = 1; f <= FaceCount; ++f) {
            c[f] = std::uint8_t(rest % KeyBase);
            rest /= KeyBase;
            size += c[f];
        }
        if (size > DiceCount)
            continue;
        TEntry& e = Sets[count];
        e.Counts = c;
        e.Size = size;
        if (size == DiceCount) {
            e.Roll = std::int16_t(rolls);
            RollSet[rolls] = std::int16_t(count);
            int i = 1;
            for (int f = 1; f <= FaceCount; ++f)
                for (int n = 0; n < c[f]; ++n)
                    RollFaces[rolls][i++] = f;
            ++rolls;
        }
        ByKey[key] = std::int16_t(count++);
    }
    Q_ASSERT(count == MultisetCount && rolls == RollCount);

    // This needs a pass of its own: one die more means a higher key, so the larger set had no
    // number yet while the smaller was being made.
    for (auto& e : Sets) {
        for (int f = 1; f <= FaceCount; ++f) {
            e.With[f] = -1;
            if (e.Size < DiceCount) {
                TFaceCounts more = e.Counts;
                ++more[f];
                e.With[f] = std::int16_t(IndexOf(more));
            }
        }
    }
    for (int s = 0; s < MultisetCount; ++s)
        BySizeDown[s] = std::int16_t(s);
    std::stable_sort(BySizeDown.begin(), BySizeDown.end(),
                     [&](int a, int b) { return Sets[a].Size > Sets[b].Size; });

    for (int r = 0; r < RollCount; ++r) {
        const TFaceCounts& whole = Sets[RollSet[r]].Counts;
        for (int s = 0; s < MultisetCount; ++s) {
            bool inside = true;
            for (int f = 1; f <= FaceCount; ++f)
                inside = inside && Sets[s].Counts[f] <= whole[f];
            // Five equal dice have just six subsets, from none to all five.
            if (inside)
                SubSets[r].push_back(std::int16_t(s));
        }
    }
}
