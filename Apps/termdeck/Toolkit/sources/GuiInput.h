#pragma once

#include <string>

// Token reads shared by the gui_ readers.
namespace GuiInput
{
enum class NumberRead
{
    Number,
    TooBig,
    End
};

bool readWord(std::string& word);
// A word that is not a number reads as 0; one outside int is TooBig.
NumberRead readNumber(long long& number);
// Drops the rest of the typed line and clears the stream's error state.
void discardLine();
} // namespace GuiInput
