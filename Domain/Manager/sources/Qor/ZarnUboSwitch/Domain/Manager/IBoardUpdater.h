#pragma once

namespace Qor::ZarnUboSwitch::Domain::Manager
{

// One board update, chosen for one update file.
class IBoardUpdater
{
public:
    virtual ~IBoardUpdater() = default;

    // Runs the whole update on the calling thread; returns only when it
    // succeeded, and throws DomainException saying why otherwise.
    virtual void Update() = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager
