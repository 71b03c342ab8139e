// The key bag against a standard set: keys arriving in any order (ascending as records
// are added, descending as an undo brings a large delete back), removals that leave holes
// and pack, and reads between them.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>
#include "db/CKeyBag.h"

namespace {

void ExpectSame(const CKeyBag& bag, const std::set<UINT>& ref, int step) {
  ASSERT_EQ(bag.Count(), (int)ref.size()) << "step " << step;
  std::vector<UINT> got;
  bag.AppendTo(got);
  ASSERT_EQ(got, std::vector<UINT>(ref.begin(), ref.end())) << "step " << step;
  std::vector<UINT> walked;
  bag.ForEach([&](UINT k) { walked.push_back(k); });
  ASSERT_EQ(walked, got) << "step " << step;
}

TEST(KeyBag, AgreesWithASetInEveryOrder) {
  std::mt19937 rng(7);
  CKeyBag bag;
  std::set<UINT> ref;
  for (int step = 0; step < 20000; ++step) {
    const int op = (int)(rng() % 10);
    if (op < 2) {
      // A run of keys added in descending order, as an undo of a delete restores them.
      const UINT top = 1 + rng() % 5000;
      for (UINT k = top; k > top - std::min<UINT>(top, 1 + rng() % 60); --k)
        if (!ref.count(k)) bag.Add(k), ref.insert(k);
    } else if (op < 6) {
      const UINT k = 1 + rng() % 5000;
      if (!ref.count(k)) bag.Add(k), ref.insert(k);
    } else if (op < 9) {
      const UINT k = 1 + rng() % 5000;
      bag.Remove(k);
      ref.erase(k);
    } else {
      const UINT k = 1 + rng() % 5000;
      ASSERT_EQ(bag.Contains(k) != 0, ref.count(k) != 0) << "step " << step;
    }
    ASSERT_EQ(bag.Count(), (int)ref.size()) << "step " << step;
    if (step % 97 == 0) {
      ASSERT_NO_FATAL_FAILURE(ExpectSame(bag, ref, step));
    }
  }
  ASSERT_NO_FATAL_FAILURE(ExpectSame(bag, ref, -1));
}

}  // namespace
