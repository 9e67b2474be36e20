// The text tables of the level data (level configuration, score rules, board files, treasure boxes): any bytes give
// a table or a refusal, never a crash. The first byte picks the column count of the table kind.
#include "FuzzSupport.h"
#include "Orbline/Scripts/Utilities/MyUtilities.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::QuietStart();
    if (size == 0) return 0;
    static constexpr int COLUMNS[] = {7, 4, 21, 3};
    const int columns = COLUMNS[data[0] % 4];
    FileData table = MyUtilities::ParseFileData(fuzzsupport::Text(data + 1, size - 1), columns);
    long sum = 0;
    for (int r = 0; r < table.Data.Rows(); ++r) {
        for (int c = 0; c < columns; ++c) sum += table.Data(r, c);
    }
    if (table.LineNumbers.size() != static_cast<size_t>(table.Data.Rows())) __builtin_trap();
    return sum == 42 ? 0 : 0;
}
