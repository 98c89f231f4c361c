// One libFuzzer executable per target: LUSTRA_FUZZ_ENTRY names its entry function.
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return LUSTRA_FUZZ_ENTRY(data, size); }
