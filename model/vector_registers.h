#pragma once

namespace kelvox {

// The program's arithmetic is compiled for SSE2, which every x86-64 processor
// has. Code of the libraries it calls (the C library's string functions, Qt's
// painting) uses the wider AVX registers and may leave their upper halves in
// use; each SSE instruction then waits to merge with them, and the planning
// ran 40 % slower right after the graph was painted than on its own. Long
// loops of arithmetic call this first: clearing the upper halves keeps every
// lower half, and so every double the compiler holds, as it is.
inline void ReleaseUpperVectorHalves() {
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__AVX__)
  // A processor or system without AVX has no upper halves, and no such instruction.
  if (__builtin_cpu_supports("avx")) asm volatile("vzeroupper");
#endif
}

}  // namespace kelvox
