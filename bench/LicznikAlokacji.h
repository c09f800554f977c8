#pragma once
// Every allocation of a benchmark program counted: how many, how many bytes are taken now and
// the peak of those, so that the programs print allocations per record beside their times.
#include <cstddef>

namespace LicznikAlokacji {
// Allocations made since the program started.
size_t Ile();
// Blocks taken now (not yet freed).
size_t Zywe();
// Bytes taken now, and the most taken since the last ZerujSzczyt: the blocks the memory pool
// hands out count in place of its slabs (for the peak, the pool's part as it is now).
size_t Zajete();
size_t Szczyt();
void ZerujSzczyt();
// What the counter adds to each block that malloc hands out, to take off its figures.
const size_t Naglowek = 16;
} // namespace LicznikAlokacji
