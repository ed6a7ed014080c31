// A save file of any format, as it comes from a disk or a server.

#include "fuzz/FuzzField.h"

void Fuzz(ByteView input)
{
    PlaySaveFile(input, ChoiceOf(input));
}
