#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Qor/BannerProvider/IBannerProvider.h"

namespace Qor
{
namespace RedirectOutput
{

using BannerProviders = std::vector<std::shared_ptr<BannerProvider::IBannerProvider>>;

// Sends a C stream (the process's standard output) into a file and moves
// that file aside to "<path>.bak" once it has grown beyond a size.
class RedirectOutput
{
public:
    // Continues the file (append mode) without a banner.
    RedirectOutput(char const* path, FILE* stream, BannerProviders providers);
    RedirectOutput(char const* path, FILE* stream);

    // Opens the path first and only then puts it under the stream's
    // descriptor, so a failed open keeps the old output. "a" appends, "w"
    // empties. With banners on, the new file begins with the banner block.
    // False when the output was not changed.
    bool Redirect(char const* path, char const* mode, FILE* stream);
    // Moves the file to the backup and begins a new one when it is larger
    // than the maximum; a failed rename skips the split. True when it split.
    bool Split(long maximumSize);
    // Size of the file behind the held stream; 0 when unknown.
    long Size() const;
    void WriteBanner(std::string const& banner);

private:
    std::string BannerBlock(std::string const& banner) const;

    std::string m_path;
    std::string m_backupPath;
    BannerProviders m_providers;
    FILE* m_stream = nullptr;
    bool m_bannersEnabled = false;
};

} // namespace RedirectOutput
} // namespace Qor
