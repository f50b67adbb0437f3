// Kelvit Belt: the window app, or a headless run driven by a script in virtual time.
#include <cstdio>

int main(int argc, char** argv)
{
    std::fprintf(stderr, "kelvitbelt: not assembled yet\n");
    return 1;
}
