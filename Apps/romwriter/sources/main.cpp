/*
 * Program entry; returns RomWriterMain's result as the exit status.
 */
#include "Qor/RomWriter/RomWriter.h"

int main(int argc, char** argv)
{
    return Qor::RomWriter::RomWriterMain(argc, argv);
}
