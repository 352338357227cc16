#pragma once

namespace Qor
{
namespace Worker
{

class IWorker
{
public:
    virtual ~IWorker() = default;
    virtual void Run() = 0;
};

} // namespace Worker
} // namespace Qor
