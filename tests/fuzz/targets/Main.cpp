/*
 * Runs one entry of the fuzz table, the one named by FUZZ_TARGET, under libFuzzer: prepare comes
 * once, then feed gets each input, and a returned fault is printed and ends in an abort.
 */
#include "fuzz/Inputs.h"

#include <cstdio>
#include <cstdlib>

namespace {

const fuzz::Target& chosen() {
    for (const fuzz::Target& target : fuzz::FUZZ_TABLE())
        if (target.name == FUZZ_TARGET)
            return target;
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    chosen().prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static const fuzz::Input feed = chosen().feed;
    if (const fuzz::Fault fault = feed(std::string_view(reinterpret_cast<const char*>(data), size))) {
        std::fprintf(stderr, "%s\n", fault->c_str());
        std::abort();
    }
    return 0;
}
