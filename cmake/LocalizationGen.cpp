// Build-time generator of the text table: reads src/Localization/Localization.tsv and writes
//   <out>/LocalizationRowIds.inc  the enumerators of Localization::rowIds, in table order
//   <out>/LocalizationTable.cpp   the Localization constructor with every cell as a literal
// The texts become part of the program; nothing is read at run time. Any malformed line stops the build with
// "<file>:<line>: error: ..." so that the editor jumps to it.
//
// Usage: LocalizationGen <table.tsv> <output dir>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kCodes[] = {"EN", "FR", "DE", "IT", "ZH", "JA", "KO", "TR",
                              "ES", "PT", "RU", "NL", "DA", "SV", "NB", "FI"};
constexpr size_t kColumns = sizeof(kCodes) / sizeof(kCodes[0]);
// Guards against a runaway file (a binary pasted by mistake), far above what the table needs.
constexpr size_t kMaxFileBytes = 16u << 20;
constexpr size_t kMaxRows = 100000;

struct Row {
    std::string name;
    std::vector<std::string> cells;  // unescaped
    size_t line = 0;
};

struct Failure {
    size_t line;
    std::string message;
};

bool IsIdentifier(const std::string& s) {
    if (s.empty() || !(s[0] == '_' || (s[0] >= 'A' && s[0] <= 'Z'))) return false;
    for (char c : s) {
        if (!(c == '_' || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t extra;
        unsigned cp;
        if (c < 0x80) { ++i; continue; }
        if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; }
        else return false;
        if (i + extra >= s.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000)) return false;
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// Undoes the file's escapes (\n, \t, \\); anything else after a backslash is an error.
bool Unescape(const std::string& raw, std::string& out, std::string& error) {
    out.clear();
    for (size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            error = c == '\r' ? "carriage return in a cell (the file must use LF line endings)"
                              : "control character in a cell (write \\n or \\t)";
            return false;
        }
        if (c != '\\') { out += c; continue; }
        if (i + 1 == raw.size()) { error = "lone backslash at the end of a cell (write \\\\)"; return false; }
        char next = raw[++i];
        if (next == 'n') out += '\n';
        else if (next == 't') out += '\t';
        else if (next == '\\') out += '\\';
        else { error = std::string("unknown escape \\") + next + " (only \\n, \\t and \\\\)"; return false; }
    }
    return true;
}

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return fields;
}

bool Parse(const std::string& text, std::vector<Row>& rows, Failure& failure) {
    if (!IsValidUtf8(text)) {
        // Find the line of the first bad byte for the message.
        size_t line = 1, start = 0;
        for (size_t i = 0; i <= text.size(); ++i) {
            if (i == text.size() || text[i] == '\n') {
                if (!IsValidUtf8(text.substr(start, i - start))) break;
                ++line;
                start = i + 1;
            }
        }
        failure = {line, "text is not valid UTF-8"};
        return false;
    }
    std::string expectedHeader = "RowId";
    for (const char* code : kCodes) expectedHeader += std::string("\t") + code;

    std::set<std::string> seen;
    size_t lineNo = 0, start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? text.size() : end + 1;
        ++lineNo;
        if (lineNo == 1) {
            if (line.size() >= 3 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) {
                failure = {lineNo, "byte-order mark at the start of the file"};
                return false;
            }
            if (line != expectedHeader) {
                failure = {lineNo, "header must be \"RowId\" and the 16 codes EN ... FI, tab-separated"};
                return false;
            }
            continue;
        }
        if (line.empty()) { failure = {lineNo, "empty line"}; return false; }
        std::vector<std::string> fields = SplitTabs(line);
        if (fields.size() != kColumns + 1) {
            failure = {lineNo, "expected " + std::to_string(kColumns + 1) + " tab-separated fields, found " +
                                   std::to_string(fields.size())};
            return false;
        }
        Row row;
        row.name = fields[0];
        row.line = lineNo;
        if (!IsIdentifier(row.name)) { failure = {lineNo, "row id \"" + row.name + "\" is not an identifier"}; return false; }
        if (!seen.insert(row.name).second) { failure = {lineNo, "duplicate row id " + row.name}; return false; }
        for (size_t c = 1; c < fields.size(); ++c) {
            std::string cell, error;
            if (!Unescape(fields[c], cell, error)) {
                failure = {lineNo, std::string(kCodes[c - 1]) + " cell of " + row.name + ": " + error};
                return false;
            }
            if (cell.find_first_not_of(" \t\n") == std::string::npos) {
                failure = {lineNo, std::string(kCodes[c - 1]) + " cell of " + row.name + " is empty"};
                return false;
            }
            row.cells.push_back(std::move(cell));
        }
        rows.push_back(std::move(row));
        if (rows.size() > kMaxRows) { failure = {lineNo, "too many rows"}; return false; }
    }
    if (rows.empty()) { failure = {lineNo + 1, "the table has no rows"}; return false; }
    return true;
}

// A C++ literal that survives any compiler charset: non-ASCII bytes as octal escapes (never greedy past 3 digits).
std::string Literal(const std::string& s) {
    std::string out = "\"";
    char buffer[8];
    for (unsigned char c : s) {
        switch (c) {
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '?': out += "\\?"; break;  // no trigraphs, ever
            default:
                if (c < 0x20 || c >= 0x7F) {
                    std::snprintf(buffer, sizeof buffer, "\\%03o", c);
                    out += buffer;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

std::string RowIdsInclude(const std::vector<Row>& rows) {
    std::ostringstream out;
    out << "// Generated from Localization.tsv by LocalizationGen. Do not edit.\n";
    for (size_t i = 0; i < rows.size(); ++i) out << rows[i].name << " = " << i << ",\n";
    return out.str();
}

std::string TableSource(const std::vector<Row>& rows) {
    std::ostringstream out;
    out << "// Generated from Localization.tsv by LocalizationGen. Do not edit.\n"
           "#include \"Localization/Localization.h\"\n\n"
           "#include <array>\n\n"
           "static_assert(Localization::ROW_COUNT == "
        << rows.size()
        << ", \"the row-id enumeration and the table disagree\");\n\n"
           "Localization::Localization() {\n"
           "    static constexpr std::array<const char*, ROW_COUNT> kNames = {\n";
    for (const Row& row : rows) out << "        " << Literal(row.name) << ",\n";
    out << "    };\n"
           "    static constexpr std::array<std::array<const char*, LocalizationRow::COLUMN_COUNT>, ROW_COUNT> kCells = {{\n";
    for (const Row& row : rows) {
        out << "        {{  // " << row.name << "\n";
        for (const std::string& cell : row.cells) out << "            " << Literal(cell) << ",\n";
        out << "        }},\n";
    }
    out << "    }};\n"
           "    rowNames.assign(kNames.begin(), kNames.end());\n"
           "    Rows.reserve(ROW_COUNT);\n"
           "    for (size_t i = 0; i < ROW_COUNT; ++i) {\n"
           "        const auto& c = kCells[i];\n"
           "        Rows.emplace_back(kNames[i], c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10],\n"
           "                          c[11], c[12], c[13], c[14], c[15]);\n"
           "    }\n"
           "    IndexNames();\n"
           "}\n";
    return out.str();
}

// Writes through a temporary file so that an interrupted run never leaves half a table behind.
bool WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << content;
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: LocalizationGen <table.tsv> <output dir>\n";
        return 2;
    }
    const std::filesystem::path input = argv[1];
    const std::filesystem::path outDir = argv[2];

    std::ifstream in(input, std::ios::binary);
    if (!in) {
        std::cerr << input.string() << ": error: cannot open the table\n";
        return 1;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.size() > kMaxFileBytes) {
        std::cerr << input.string() << ": error: the table is larger than " << kMaxFileBytes << " bytes\n";
        return 1;
    }

    std::vector<Row> rows;
    Failure failure{0, ""};
    if (!Parse(text, rows, failure)) {
        std::cerr << input.string() << ":" << failure.line << ": error: " << failure.message << "\n";
        return 1;
    }

    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (!WriteFile(outDir / "LocalizationRowIds.inc", RowIdsInclude(rows)) ||
        !WriteFile(outDir / "LocalizationTable.cpp", TableSource(rows))) {
        std::cerr << outDir.string() << ": error: cannot write the generated table\n";
        return 1;
    }
    return 0;
}
