// dbgen: writes the packaged database into the application folder of the build.
// Usage: mdv_dbgen OUTPUT_FILE
#include <cstdio>

#include "state/PackagedDatabase.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FILE\n", argv[0]);
        return 2;
    }
    auto status = writePackagedDatabase(argv[1]);
    if (!status) {
        std::fprintf(stderr, "dbgen: %s\n", status.error().c_str());
        return 1;
    }
    return 0;
}
