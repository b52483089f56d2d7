/*
 * Checks that reading a damaged design list either yields entries or throws a DesignListError
 * whose offset lies inside the input, and nothing else escapes. The inputs are the real lists of
 * both designs: each window's own list read as class "Window", then every control list of that
 * window. One test cuts each list at every byte and expects success exactly at entry starts, with
 * the entries before the cut. The other applies thousands of seeded random bit flips, insertions
 * and erasures, and requires both outcomes to occur.
 */
#include "Window1Design.h"
#include "Window2Design.h"
#include "design/DesignList.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Window lists come first, under class "Window", followed by every control design of each window
// in the order the design gives them.
std::vector<ControlDesign> EveryList() {
    std::vector<ControlDesign> lists = {{"Window1", "Window", Window1DesignList()},
                                        {"Window2", "Window", Window2DesignList()}};
    for (const auto* designs : {&Window1ControlDesigns(), &Window2ControlDesigns()}) {
        lists.insert(lists.end(), designs->begin(), designs->end());
    }
    return lists;
}

// A damaged list either decodes or is refused with a DesignListError; anything else escapes.
std::size_t Outcome(std::string_view className, std::string_view bytes, bool& refused) {
    // refused is reset first, so a successful read never leaves a stale true from an earlier call.
    try {
        refused = false;
        return ReadDesignList(className, bytes).size();
    } catch (const DesignListError& error) {
        refused = true;
        EXPECT_LE(error.Offset(), bytes.size());
        return 0;
    }
}

TEST(DesignListRobustness, ACutListDecodesOnlyWhenCutBetweenEntries) {
    for (const ControlDesign& list : EveryList()) {
        SCOPED_TRACE(list.name);
        const std::vector<DesignEntry> whole = ReadDesignList(list.className, list.properties);
        std::size_t entriesBefore = 0;
        for (std::size_t cut = 0; cut < list.properties.size(); ++cut) {
            // A private copy, so that the sanitizer sees any read past the cut.
            const std::string bytes = list.properties.substr(0, cut);
            // cut only grows, so entriesBefore is kept from the last round and only moves forward;
            // it counts the entries that start before the cut. With entries at 0, 9 and 22 and a
            // cut of 9, it stops at 1.
            while (entriesBefore < whole.size() && whole[entriesBefore].offset < cut) {
                ++entriesBefore;
            }
            // A cut on an entry's first byte leaves whole entries only. With entries at 0, 9 and
            // 22, cut 0 expects an empty result and cut 9 expects one entry; every other cut must
            // be refused.
            const bool betweenEntries =
                entriesBefore < whole.size() && whole[entriesBefore].offset == cut;
            bool refused = false;
            const std::size_t count = Outcome(list.className, bytes, refused);
            EXPECT_EQ(refused, !betweenEntries) << "cut at " << cut;
            if (betweenEntries) {
                EXPECT_EQ(count, entriesBefore) << "cut at " << cut;
            }
        }
    }
}

TEST(DesignListRobustness, RandomMutationsOfTheRealListsNeverEscape) {
    std::mt19937 random(20200101); // fixed: a failure must be reproducible
    const std::vector<ControlDesign> lists = EveryList();
    int decoded = 0;
    int refused = 0;
    for (int round = 0; round < 4000; ++round) {
        // Each round starts from a fresh copy of a randomly chosen list, so edits never pile up
        // across rounds.
        const ControlDesign& list = lists[random() % lists.size()];
        std::string bytes = list.properties;
        // One to four edits per round; the loop stops early if erasures empty the string, because
        // an empty string has no position to pick.
        for (unsigned edits = 1 + random() % 4; edits > 0 && !bytes.empty(); --edits) {
            const std::size_t at = random() % bytes.size();
            const char byte = static_cast<char>(random() & 0xFF);
            switch (random() % 3) {
            case 0:
                // Flips exactly one of the byte's eight bits.
                bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8)));
                break;
            case 1:
                bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), byte);
                break;
            default:
                // Removes one to eight bytes; std::string::erase shortens the count when fewer
                // bytes remain after at.
                bytes.erase(at, 1 + random() % 8);
                break;
            }
        }
        bool wasRefused = false;
        Outcome(list.className, bytes, wasRefused);
        // Increments whichever counter matches the outcome.
        ++(wasRefused ? refused : decoded);
    }
    // Both outcomes occur, so the mutations reach past the first key.
    EXPECT_GT(decoded, 0);
    EXPECT_GT(refused, 0);
}

} // namespace
