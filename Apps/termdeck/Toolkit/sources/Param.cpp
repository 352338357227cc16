/*
 * Gives the single Param object, built on first use and kept for the run.
 */
#include "Param.h"

Param& Param::Instance()
{
    // A function-local static is built once, on the first call, and every later call returns that
    // same object.
    static Param instance;
    return instance;
}
