#include "TestRunner.h"

// The main of every test program that needs no setup before its application object. A program
// that does defines its own main, and the linker then leaves this one in the support library.
int main(int argc, char **argv)
{
    return runPortalTests(argc, argv);
}
