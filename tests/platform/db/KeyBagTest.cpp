// The key bag against a standard set: keys arriving in any order (ascending as records
// are added, descending as an undo brings a large delete back), removals that leave holes
// and pack, and reads between them. The bags by key against a map of sets: bags made,
// emptied and made again in the places of dropped ones, dense keys and sparse ones, and a
// whole build (pairs sorted or in any order, keys dense or spread wide) followed by more
// writes, which the built bags take over from the keys they read in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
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
  for (UINT k : ref) ASSERT_TRUE(bag.Contains(k)) << "key " << k << ", step " << step;
  ASSERT_FALSE(bag.Contains(ref.empty() ? 1 : *ref.rbegin() + 1)) << "step " << step;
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

// Every key of ref has its bag with exactly its items, and the keys around them none.
void ExpectSameBags(const CKeyBags& bags, const std::map<UINT, std::set<UINT>>& ref, const std::vector<UINT>& keys,
                    int step) {
  for (UINT k : keys) {
    auto it = ref.find(k);
    const CKeyBag* bag = bags.Find(k);
    if (it == ref.end()) {
      ASSERT_EQ(bag, nullptr) << "key " << k << ", step " << step;
      continue;
    }
    ASSERT_NE(bag, nullptr) << "key " << k << ", step " << step;
    ASSERT_NO_FATAL_FAILURE(ExpectSame(*bag, it->second, step));
  }
}

TEST(KeyBags, AgreeWithAMapOfSetsThroughDropsReuseAndABuild) {
  struct Case {
    const char* what;
    bool build;   // the bags read in from pairs first
    bool sorted;  // the pairs in ascending order (else shuffled)
    bool sparse;  // keys far past the dense ones too (the build sorts rather than counts)
    UINT denseKeys;
    UINT items;  // items 1 .. items
  };
  for (const Case& c : {Case{"made one by one", false, true, true, 300, 40},
                        Case{"built from sorted pairs, then written", true, true, true, 300, 40},
                        Case{"built from pairs in any order, dense keys", true, false, false, 300, 40},
                        Case{"built from pairs in any order, sparse keys", true, false, true, 300, 40},
                        Case{"built with bags of hundreds, then written", true, false, false, 4, 400}}) {
    SCOPED_TRACE(c.what);
    // Dense keys (the points of a model) and sparse ones far past them.
    std::vector<UINT> keys;
    for (UINT k = 1; k <= c.denseKeys; ++k) keys.push_back(k);
    if (c.sparse)
      for (UINT k : {100000u, 2000000000u, 4294967294u}) keys.push_back(k);
    std::mt19937 rng(11);
    auto key = [&] { return keys[rng() % keys.size()]; };
    CKeyBags bags;
    std::map<UINT, std::set<UINT>> ref;
    if (c.build) {
      std::vector<uint64_t> pairs;
      for (int i = 0; i < 2000; ++i) {
        const UINT k = key(), item = 1 + rng() % c.items;
        if (ref[k].insert(item).second) pairs.push_back((uint64_t)k << 32 | item);
      }
      if (c.sorted) std::sort(pairs.begin(), pairs.end());
      else std::shuffle(pairs.begin(), pairs.end(), rng);
      bags.Build(pairs);
      ASSERT_NO_FATAL_FAILURE(ExpectSameBags(bags, ref, keys, -1));
      // Moved, the bags still read their keys.
      CKeyBags moved(std::move(bags));
      bags = std::move(moved);
      ASSERT_NO_FATAL_FAILURE(ExpectSameBags(bags, ref, keys, -1));
      // A bag copied keeps its keys through the writes to its original.
      for (const auto& [k, items] : ref) {
        CKeyBag copy = *bags.Find(k);
        bags.Drop(k, *items.begin());
        bags.Get(k).Add(c.items + 1);
        ASSERT_NO_FATAL_FAILURE(ExpectSame(copy, items, -1));
        bags.Drop(k, c.items + 1);
        bags.Get(k).Add(*items.begin());
      }
      ASSERT_NO_FATAL_FAILURE(ExpectSameBags(bags, ref, keys, -1));
    }
    for (int step = 0; step < 6000; ++step) {
      const UINT k = key(), item = 1 + rng() % c.items;
      if (rng() % 2) {
        if (ref[k].insert(item).second) bags.Get(k).Add(item);
      } else {
        bags.Drop(k, item);
        auto it = ref.find(k);
        if (it != ref.end() && it->second.erase(item) && it->second.empty()) ref.erase(it);
      }
      if (ref.count(k) && ref[k].empty()) ref.erase(k);
      if (step % 250 == 0) {
        ASSERT_NO_FATAL_FAILURE(ExpectSameBags(bags, ref, keys, step));
      }
    }
    ASSERT_NO_FATAL_FAILURE(ExpectSameBags(bags, ref, keys, -1));
  }
}

}  // namespace
