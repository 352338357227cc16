/*
 * Program entry; returns UpdaterMain's exit code unchanged.
 */
#include "ZarnUboUpdater/Updater.h"

int main(int argc, char** argv)
{
    return ZarnUboUpdater::UpdaterMain(argc, argv);
}
