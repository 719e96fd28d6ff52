/*
 * Parses registry-editor text into values and problem reports, one line at a time. Parse carries
 * two pieces of state across lines: the current key and whether the line above was a comment.
 * Quoted reads a quoted name or string with its two escapes, ReadData turns the text after '='
 * into one of four kinds of Value, and SplitKey checks the key's root. A line that cannot be read
 * adds a "line N: reason [line]" entry instead of a value. Identity and DataText turn a parsed
 * Value back into a case-folded registry path and into the data text it was written as.
 */
#include "tests/support/reg_file.h"

#include <cctype>
#include <cstdio>
#include <optional>

namespace regfile {
namespace {

std::string Lower(std::string s) {
    // The unsigned char cast keeps tolower defined for bytes above 127.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Reads a quoted text starting at s[pos] == '"', with the editor's escapes \\ and \".
// Leaves pos just past the closing quote.
std::optional<std::string> Quoted(const std::string& s, size_t& pos) {
    if (pos >= s.size() || s[pos] != '"') return std::nullopt;
    std::string out;
    for (++pos; pos < s.size(); ++pos) {
        if (s[pos] == '\\') {
            if (pos + 1 >= s.size() || (s[pos + 1] != '\\' && s[pos + 1] != '"')) return std::nullopt;
            out += s[++pos];
        } else if (s[pos] == '"') {
            ++pos;
            return out;
        } else {
            out += s[pos];
        }
    }
    return std::nullopt;
}

// The data after '=': "-", "text", dword:XXXXXXXX or hex:XX,XX,...; an error text when unreadable.
std::string ReadData(const std::string& data, Value& value) {
    if (data == "-") {
        value.kind = Kind::Delete;
        return {};
    }
    if (!data.empty() && data[0] == '"') {
        size_t pos = 0;
        auto text = Quoted(data, pos);
        // The closing quote must end the data, so "x" y is rejected.
        if (!text || pos != data.size()) return "malformed string";
        value.kind = Kind::String;
        value.text = *text;
        return {};
    }
    if (data.rfind("dword:", 0) == 0) {
        const std::string digits = data.substr(6);
        // Exactly eight hex digits are checked before stoul, so the call cannot throw;
        // dword:00000040 gives 64.
        if (digits.size() != 8) return "dword needs exactly 8 hex digits";
        for (char c : digits)
            if (!IsHex(c)) return "dword needs exactly 8 hex digits";
        value.kind = Kind::Dword;
        value.dword = static_cast<DWORD>(std::stoul(digits, nullptr, 16));
        return {};
    }
    if (data.rfind("hex:", 0) == 0) {
        const std::string list = data.substr(4);
        value.kind = Kind::Binary;
        // Bytes sit three characters apart. In 40,00 the byte at 0 is followed by a comma at 2,
        // and the byte at 3 ends the text, so it needs no comma.
        for (size_t pos = 0; pos < list.size(); pos += 3) {
            if (pos + 2 > list.size() || !IsHex(list[pos]) || !IsHex(list[pos + 1]) ||
                (pos + 2 < list.size() && list[pos + 2] != ','))
                return "hex needs two-digit bytes separated by commas";
            value.bytes.push_back(static_cast<unsigned char>(std::stoul(list.substr(pos, 2), nullptr, 16)));
        }
        if (value.bytes.empty()) return "hex needs at least one byte";
        // A trailing comma, as in 40, ends the loop without an error, so it is caught here.
        if (list.back() == ',') return "hex needs two-digit bytes separated by commas";
        return {};
    }
    return "unknown data form";
}

}  // namespace

// Lines are split on LF. A final line without LF is still read, and text that ends in LF adds no
// empty line.
File Parse(const std::string& text) {
    File file;
    std::string key;
    bool previous_was_comment = false;
    int number = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        // Stripping the CR lets comparisons such as the REGEDIT4 check see the bare line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ++number;

        std::string where = "line ";
        where.append(std::to_string(number)).append(": ");
        auto problem = [&](const std::string& what) {
            std::string p = where;
            p.append(what).append(" [").append(line).append("]");
            file.problems.push_back(p);
        };

        const bool comment = !line.empty() && line[0] == ';';
        // The first line is only checked as the header; it is never read as a key or a value.
        if (number == 1) {
            if (line != "REGEDIT4") problem("the first line must be REGEDIT4");
        } else if (line.empty() || comment) {
            // Blank lines and comments carry nothing.
        } else if (line[0] == '[') {
            HKEY root{};
            std::string subkey;
            // A bracketed or deleting key line leaves key unchanged, so later values go to the
            // previous key. A key under an unknown root is still adopted and only reported.
            if (line.back() != ']') {
                problem("key line without closing bracket");
            } else if (line.size() > 1 && line[1] == '-') {
                problem("whole-key deletion");
            } else {
                key = line.substr(1, line.size() - 2);
                if (!SplitKey(key, &root, &subkey)) problem("key under an unexpected root");
            }
        } else if (line[0] == '"' || line[0] == '@') {
            Value value;
            size_t pos = 0;
            // @ names the default value, so name stays empty.
            if (line[0] == '@') {
                pos = 1;
            } else if (auto name = Quoted(line, pos)) {
                value.name = *name;
            } else {
                problem("malformed value name");
                // continue skips the flag update at the end of the loop, so the flag is cleared
                // here.
                previous_was_comment = false;
                continue;
            }
            // The '=' must follow the name directly; a space before it is reported.
            if (pos >= line.size() || line[pos] != '=') {
                problem("value name without '='");
            } else if (key.empty()) {
                problem("value before any key");
            } else if (std::string error = ReadData(line.substr(pos + 1), value); !error.empty()) {
                problem(error);
            } else {
                value.key = key;
                value.line = number;
                value.commented = previous_was_comment;
                file.values.push_back(value);
            }
        } else {
            problem("not a key, a value or a comment");
        }
        // Every line, blank ones included, decides whether the next value counts as commented, so
        // a blank line between a comment and a value clears the flag.
        previous_was_comment = comment;
    }
    return file;
}

// Key HKEY_CURRENT_USER\Control Panel\Desktop with name LogPixels gives hkey_current_user\control
// panel\desktop\logpixels. A default value ends in a backslash.
std::string Identity(const Value& value) {
    std::string id = Lower(value.key);
    id.append("\\").append(Lower(value.name));
    return id;
}

// A dword prints eight lowercase digits (64 gives dword:00000040); binary prints two lowercase
// digits per byte, joined by commas.
std::string DataText(const Value& value) {
    switch (value.kind) {
    case Kind::Delete:
        return "-";
    case Kind::String: {
        std::string s = "\"";
        s.append(value.text).append("\"");
        return s;
    }
    case Kind::Dword: {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%08lx", static_cast<unsigned long>(value.dword));
        std::string s = "dword:";
        s.append(digits);
        return s;
    }
    case Kind::Binary: {
        std::string s = "hex:";
        for (size_t i = 0; i < value.bytes.size(); ++i) {
            char byte[4];
            std::snprintf(byte, sizeof byte, "%02x", value.bytes[i]);
            if (i) s.append(",");
            s.append(byte);
        }
        return s;
    }
    }
    // Reached only for a kind outside the four listed.
    return "?";
}

bool SplitKey(const std::string& key, HKEY* root, std::string* subkey) {
    const struct {
        const char* name;
        HKEY root;
    } roots[] = {{"HKEY_LOCAL_MACHINE\\", HKEY_LOCAL_MACHINE}, {"HKEY_CURRENT_USER\\", HKEY_CURRENT_USER}};
    for (const auto& r : roots) {
        const std::string prefix = r.name;
        if (key.size() > prefix.size() && Lower(key.substr(0, prefix.size())) == Lower(prefix)) {
            *root = r.root;
            *subkey = key.substr(prefix.size());
            return true;
        }
    }
    return false;
}

}  // namespace regfile
