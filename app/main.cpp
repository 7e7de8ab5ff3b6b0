#include <cstdio>

int main() {
    std::puts("Deep Reel");
    return 0;
}
