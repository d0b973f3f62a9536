// velorim-cli: the worksheets' calculations without a window.
#include <cstdio>
int main() {
    std::fputs("usage: velorim-cli\n", stderr);
    return 2;
}
