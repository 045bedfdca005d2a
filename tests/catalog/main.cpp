// The seed catalog's tests. With --write they regenerate the catalog's files instead of comparing with them.

#include <string_view>

#include <gmock/gmock.h>

#include "catalog/catalog_options.h"

namespace vorthane {

bool& writingCatalog() {
    static bool writing = false;
    return writing;
}

}  // namespace vorthane

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    for (int index = 1; index < argc; ++index) {
        if (std::string_view(argv[index]) == "--write") {
            vorthane::writingCatalog() = true;
        } else {
            std::fprintf(stderr, "unknown option %s; the only one besides Google Test's is --write\n", argv[index]);
            return EXIT_FAILURE;
        }
    }
    return RUN_ALL_TESTS();
}
