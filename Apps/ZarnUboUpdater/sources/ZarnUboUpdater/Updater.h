#pragma once

#include "QorHwLGPL/MsgLogger.h"

#include <string>

namespace ZarnUboUpdater
{

struct UpdaterOptions
{
    enum class Action
    {
        Run,
        Help,
        Version
    };

    Action action = Action::Run;
    bool update = false;
    std::string path;
    std::string address = "127.0.0.1";
    unsigned short port = 0; // 0: the protocol's default
    bool quiet = false;
    bool reboot = false;
    bool hwproto = false;
};

constexpr unsigned short ThriftDefaultPort = 1976;
constexpr unsigned short BoardDefaultPort = 1979;

// Whole-argument options; anything else is skipped.
UpdaterOptions ParseUpdaterOptions(int argc, char** argv);

void Help();
void Version();

// The program: 0 only on success, 1 on any failure.
int UpdaterMain(int argc, char** argv);

// The program's own version record.
void GetVersion(const char** name, unsigned* major, unsigned* minor, unsigned* build, const char** dateCode);
int GetVersionStr(char* buffer, unsigned size);

} // namespace ZarnUboUpdater

extern QorHwLGPL::CMsgLogger* gpLogger;
