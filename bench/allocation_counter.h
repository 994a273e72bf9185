#pragma once
// The heap allocations (operator new) the program has made, for benchmarks that report allocations per frame.
// allocation_counter.cpp replaces the global operator new of every benchmark program to count them.
namespace bench {

long long Allocations();

}  // namespace bench
