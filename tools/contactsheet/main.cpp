// contactsheet MANIFEST GENERATED OUT_DIR: one labelled PNG per family of the
// pictures that the asset generator wrote, for looking at all the art at once.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/assetgen/ContactSheet.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: contactsheet MANIFEST GENERATED OUT_DIR\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    try {
        const auto entries =
            assetgen::Generator::parse(text.str(), std::filesystem::path(argv[1]).parent_path());
        const auto families = assetgen::ContactSheet::families(entries);
        if (!assetgen::ContactSheet::write(families, argv[2], argv[3], ASSETGEN_FONT, error)) {
            std::fprintf(stderr, "contactsheet: %s\n", error.c_str());
            return 1;
        }
        std::printf("contactsheet: %zu families in %s\n", families.size(), argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "contactsheet: %s\n", e.what());
        return 1;
    }
    return 0;
}
