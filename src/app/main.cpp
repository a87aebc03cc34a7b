#include <cstdio>

int main() {
    std::puts("Экзаменатор: the start-up routine is not built yet.");
    return 0;
}
