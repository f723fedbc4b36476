// Entry point of modivane: reads the command line and starts the desktop or headless host.
#include <cstdio>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::puts("modivane");
    return 0;
}
