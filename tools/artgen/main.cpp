// Draws every picture the game uses into the folder given on the command line, exactly those its manifest lists.
#include <cstdio>
#include <exception>

#include "families.hpp"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <output folder> <manifest>\n", argv[0]);
        return 2;
    }
    try {
        Sink sink(argv[1], argv[2]);
        for (auto* family : {make_jewels, make_shares, make_boxes, make_treasures, make_icons, make_ui, make_backdrops,
                             make_flags, make_particles, make_guides})
            family(sink);
        sink.finish();
        std::printf("lustra_artgen: %zu pictures\n", sink.saved());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lustra_artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
