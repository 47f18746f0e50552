/*
 * Hands control to PortalApplication::run and returns its result as exit code.
 */
#include "App/Shell/PortalApplication.h"

int main(int argc, char **argv)
{
    return PortalApplication::run(argc, argv);
}
