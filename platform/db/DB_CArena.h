// Memory that a large change holds for a while and then lets go of whole, given back to
// the system when it goes rather than left free inside the heap (where the allocator
// keeps it resident until trimmed): the record images of a journal (DB_CArena), and the
// large arrays of journals and update lists (DB_CMappedAlloc). Mappings of 2 MiB or more
// are aligned to huge pages and asked to be backed by them, so that memory written for the
// first time costs a fault for every 2 MiB rather than for every 4 KiB.
//
// DB_CArena: room for many small pieces of bytes that are let go of all at once. Pieces
// are laid one after another in chunks and never move; Release lets go of them all.
//
// The first chunks come from the heap and grow from 256 bytes to 64 KiB, so that the
// journal of an edit of a few records costs a few small allocations, and one of some
// thousands of records a few dozen that the heap soon hands out again. Once the arena
// holds 4 MiB (a journal of tens of thousands of records), further chunks are mapped from
// the system on their own (4 MiB, doubling up to 32 MiB) and unmapped when the arena is
// released: a large journal dropped (undo cleared, a deletion undone) gives its memory
// back to the system at once.
#pragma once
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

// Bytes mapped from the system (rounded up to pages; from a huge page up, to whole huge
// pages, backed by huge pages where the system has them), resident at once; NULL when the
// system refuses. DB_UnmapBytes takes the same count back.
void* DB_MapBytes(size_t bytes);
void DB_UnmapBytes(void* p, size_t bytes);
// The bytes so mapped and not yet given back, in the whole process: beside the heap's own
// figures (mallinfo2), the memory in use outside it.
size_t DB_MappedInUse();

class DB_CArena {
 public:
  DB_CArena() = default;
  DB_CArena(const DB_CArena&) = delete;
  DB_CArena& operator=(const DB_CArena&) = delete;
  DB_CArena(DB_CArena&& o) noexcept { Swap(o); }
  DB_CArena& operator=(DB_CArena&& o) noexcept {
    if (this != &o) {
      Release();
      Swap(o);
    }
    return *this;
  }
  ~DB_CArena() { Release(); }

  // n bytes (unaligned), valid until Release.
  unsigned char* Room(size_t n) {
    if (m_used + n > m_size) NewChunk(n);
    unsigned char* p = m_chunks.back().p + m_used;
    m_used += n;
    return p;
  }
  // Lets go of every piece; the arena starts again as new.
  void Release();
  // The bytes of the chunks held, heap and mapped.
  size_t Held() const { return m_held; }
  // The bytes of the mapped chunks held.
  size_t Mapped() const { return m_mapped; }

  static constexpr size_t kFirstChunk = 256, kLargestHeapChunk = 64 * 1024;
  // Chunks are mapped once the arena holds this much.
  static constexpr size_t kMapAfter = 4 * 1024 * 1024;
  static constexpr size_t kFirstMapped = 4 * 1024 * 1024, kLargestMapped = 32 * 1024 * 1024;

 private:
  struct Chunk {
    unsigned char* p;
    size_t size;
    bool mapped;
  };
  void NewChunk(size_t atLeast);
  void Swap(DB_CArena& o) noexcept {
    m_chunks.swap(o.m_chunks);
    std::swap(m_used, o.m_used);
    std::swap(m_size, o.m_size);
    std::swap(m_held, o.m_held);
    std::swap(m_mapped, o.m_mapped);
  }
  std::vector<Chunk> m_chunks;
  size_t m_used = 0, m_size = 0;  // of the last chunk
  size_t m_held = 0, m_mapped = 0;
};

// The room an array made whole at once (a table read in, an index built from it) keeps
// beyond what it holds: an eighth, from 4,096 entries up. The writes after an open (the
// user's first members) then go into room the array holds, rather than each array of the
// model's size being copied whole into a larger one under the user's edit. Reserved, not
// written: room of a mapped array takes no memory until it is used.
inline size_t DB_RoomAfterRead(size_t n) { return n >= 4096 ? n / 8 : 0; }

// An allocator for large arrays (std::vector<T, DB_CMappedAlloc<T>>): an array of
// kMapFrom bytes or more is mapped on its own (DB_MapBytes) and unmapped when freed;
// smaller ones come from the heap. A mapping refused fails as the heap does when it is
// exhausted (std::bad_alloc).
template <class T>
struct DB_CMappedAlloc {
  using value_type = T;
  static constexpr size_t kMapFrom = 2 * 1024 * 1024;
  DB_CMappedAlloc() = default;
  template <class U> DB_CMappedAlloc(const DB_CMappedAlloc<U>&) noexcept {}
  T* allocate(size_t n) {
    const size_t bytes = n * sizeof(T);
    if (bytes < kMapFrom) return static_cast<T*>(::operator new(bytes));
    if (void* p = DB_MapBytes(bytes)) return static_cast<T*>(p);
    throw std::bad_alloc();
  }
  void deallocate(T* p, size_t n) noexcept {
    const size_t bytes = n * sizeof(T);
    if (bytes < kMapFrom) ::operator delete(p);
    else DB_UnmapBytes(p, bytes);
  }
  template <class U> bool operator==(const DB_CMappedAlloc<U>&) const noexcept { return true; }
};

// The same for arrays that are written in full before they are read (the temporaries of
// an index build and the arrays it fills): an element made without a value is left as
// its type leaves it (default-initialised: a number holds whatever the memory held), so
// that making or growing such an array costs no pass of zeros. An element given a value
// takes it.
template <class T>
struct DB_CMappedScratch : DB_CMappedAlloc<T> {
  template <class U> struct rebind {
    using other = DB_CMappedScratch<U>;
  };
  DB_CMappedScratch() = default;
  template <class U> DB_CMappedScratch(const DB_CMappedScratch<U>&) noexcept {}
  template <class U> void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) { ::new ((void*)p) U; }
  template <class U, class... Args> void construct(U* p, Args&&... args) {
    ::new ((void*)p) U(std::forward<Args>(args)...);
  }
  template <class U> bool operator==(const DB_CMappedScratch<U>&) const noexcept { return true; }
};
