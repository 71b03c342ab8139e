#include "db/DB_CArena.h"

#include <sys/mman.h>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <new>

namespace {
constexpr size_t kPage = 4096, kHugePage = 2 * 1024 * 1024;
size_t Pages(size_t bytes) { return (bytes + kPage - 1) / kPage * kPage; }
// What a mapping of bytes takes: whole pages, and from a huge page up whole huge pages.
// A mapping's end that fills only part of a huge page would be backed by small pages, each
// costing a fault of its own when first written: up to 511 faults where one does.
size_t Mapped(size_t bytes) {
  return bytes < kHugePage ? Pages(bytes) : (bytes + kHugePage - 1) / kHugePage * kHugePage;
}
std::atomic<size_t> g_mapped{0};
}  // namespace

size_t DB_MappedInUse() { return g_mapped.load(std::memory_order_relaxed); }

void* DB_MapBytes(size_t bytes) {
  const size_t size = Mapped(bytes);
  if (size < kHugePage) {
    void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    g_mapped.fetch_add(size, std::memory_order_relaxed);
    return p;
  }
  // Aligned to a huge page, and asked to be backed by huge pages where the system has them:
  // memory written for the first time costs a fault a page, and a huge page takes the place
  // of 512.
  void* raw = ::mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  char* const from = static_cast<char*>(raw);
  char* const p = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(from) + kHugePage - 1) & ~(uintptr_t)(kHugePage - 1));
  if (p > from) ::munmap(from, (size_t)(p - from));
  if (const size_t tail = (size_t)(from + size + kHugePage - (p + size))) ::munmap(p + size, tail);
  ::madvise(p, size, MADV_HUGEPAGE);
  g_mapped.fetch_add(size, std::memory_order_relaxed);
  return p;
}

void DB_UnmapBytes(void* p, size_t bytes) {
  if (!p) return;
  const size_t size = Mapped(bytes);
  ::munmap(p, size);
  g_mapped.fetch_sub(size, std::memory_order_relaxed);
}

void DB_CArena::NewChunk(size_t atLeast) {
  Chunk c{nullptr, 0, false};
  if (m_held >= kMapAfter) {
    const size_t last = m_chunks.empty() || !m_chunks.back().mapped ? 0 : m_chunks.back().size;
    c.size = Pages(std::max(atLeast, last ? std::min(kLargestMapped, 2 * last) : kFirstMapped));
    if (void* p = DB_MapBytes(c.size)) {
      c.p = static_cast<unsigned char*>(p);
      c.mapped = true;
      m_mapped += c.size;
    }
  }
  if (!c.p) {
    const size_t last = m_chunks.empty() ? 0 : m_chunks.back().size;
    c.size = std::max(atLeast, last ? std::min(kLargestHeapChunk, 2 * last) : kFirstChunk);
    c.p = static_cast<unsigned char*>(::operator new(c.size));
  }
  m_held += c.size;
  m_chunks.push_back(c);
  m_used = 0;
  m_size = c.size;
}

void DB_CArena::Release() {
  for (const Chunk& c : m_chunks) {
    if (c.mapped) DB_UnmapBytes(c.p, c.size);
    else ::operator delete(c.p);
  }
  std::vector<Chunk>().swap(m_chunks);
  m_used = m_size = m_held = m_mapped = 0;
}
