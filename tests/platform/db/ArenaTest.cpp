// The memory a large change lets go of whole: an arena's pieces stay where they were laid
// and keep their bytes while the arena grows from heap chunks into mapped ones, and all go
// at its release; a large array in mapped memory keeps its values through growth; a
// mapping takes whole huge pages and gives back what it took.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "db/DB_CArena.h"

namespace {

// A piece's bytes, made from its number.
void Fill(unsigned char* p, size_t n, uint32_t i) {
  for (size_t j = 0; j < n; ++j) p[j] = (unsigned char)(i * 31 + j);
}
bool Holds(const unsigned char* p, size_t n, uint32_t i) {
  for (size_t j = 0; j < n; ++j)
    if (p[j] != (unsigned char)(i * 31 + j)) return false;
  return true;
}

TEST(Arena, PiecesStayPutAndKeepTheirBytesFromHeapChunksIntoMappedOnes) {
  DB_CArena arena;
  struct Piece {
    unsigned char* p;
    size_t n;
  };
  std::vector<Piece> pieces;
  // Small pieces past the heap chunks, one larger than any chunk, and on into mapped ones.
  const size_t sizes[] = {1, 7, 60, 300, 64 * 1024 + 5, 33};
  uint32_t i = 0;
  while (arena.Mapped() < 2 * DB_CArena::kFirstMapped) {
    const size_t n = sizes[i % std::size(sizes)];
    unsigned char* p = arena.Room(n);
    Fill(p, n, i++);
    pieces.push_back({p, n});
  }
  EXPECT_GT(arena.Held(), arena.Mapped()) << "the first chunks come from the heap";
  EXPECT_GE(arena.Held(), DB_CArena::kMapAfter + 2 * DB_CArena::kFirstMapped);
  for (uint32_t k = 0; k < pieces.size(); ++k) ASSERT_TRUE(Holds(pieces[k].p, pieces[k].n, k)) << "piece " << k;

  // Moved whole: the pieces stay where they are.
  DB_CArena moved(std::move(arena));
  EXPECT_EQ(arena.Held(), 0u);
  for (uint32_t k = 0; k < pieces.size(); k += 97) ASSERT_TRUE(Holds(pieces[k].p, pieces[k].n, k)) << "piece " << k;

  moved.Release();
  EXPECT_EQ(moved.Held(), 0u);
  EXPECT_EQ(moved.Mapped(), 0u);
  // Released, it starts again as new.
  unsigned char* p = moved.Room(10);
  Fill(p, 10, 5);
  EXPECT_TRUE(Holds(p, 10, 5));
  EXPECT_EQ(moved.Mapped(), 0u);
}

TEST(Arena, AMappedArrayKeepsItsValuesThroughGrowthAndShrinking) {
  const size_t big = DB_CMappedAlloc<uint32_t>::kMapFrom / sizeof(uint32_t) * 3 + 11;
  std::vector<uint32_t, DB_CMappedAlloc<uint32_t>> v;
  for (uint32_t k = 0; k < big; ++k) v.push_back(k * 7);
  for (uint32_t k = 0; k < big; k += 1001) ASSERT_EQ(v[k], k * 7);
  v.resize(100);
  v.shrink_to_fit();
  for (uint32_t k = 0; k < 100; ++k) ASSERT_EQ(v[k], k * 7);
  decltype(v)().swap(v);
  EXPECT_EQ(v.capacity(), 0u);
}

// A mapping from a huge page up takes whole huge pages (its end backed as its start is),
// and gives back exactly what it took: a mapping of an odd size is written to its last
// byte, and the bytes in use come back to where they were.
TEST(Arena, AMappingTakesWholeHugePagesAndGivesBackWhatItTook) {
  constexpr size_t kHuge = 2 * 1024 * 1024;
  const size_t before = DB_MappedInUse();
  for (size_t bytes : {kHuge, kHuge + 1, 3 * kHuge - 4096 + 7, 5 * kHuge / 2}) {
    auto* p = static_cast<unsigned char*>(DB_MapBytes(bytes));
    ASSERT_NE(p, nullptr);
    std::memset(p, 0x5a, bytes);
    EXPECT_EQ(DB_MappedInUse() - before, (bytes + kHuge - 1) / kHuge * kHuge) << bytes;
    DB_UnmapBytes(p, bytes);
    EXPECT_EQ(DB_MappedInUse(), before) << bytes;
  }
  // Below a huge page, whole pages.
  void* p = DB_MapBytes(10000);
  EXPECT_EQ(DB_MappedInUse() - before, 12288u);
  DB_UnmapBytes(p, 10000);
  EXPECT_EQ(DB_MappedInUse(), before);
}

}  // namespace
