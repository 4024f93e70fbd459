#pragma once
// A fault of the table load: which table, which line of its text (from 1; 0 for the table as a
// whole), which column ("" when none) and what is wrong. Thrown by the row reader and the table
// parsers, caught by CsvManager at the top of the load.
#include <stdexcept>
#include <string>

class CsvFault : public std::runtime_error {
public:
    CsvFault(std::string table, int line, std::string column, std::string reason)
        : std::runtime_error(Describe(table, line, column, reason)),
          m_strTable(std::move(table)), m_iLine(line), m_strColumn(std::move(column)), m_strReason(std::move(reason)) {}

    const std::string& Table() const noexcept { return m_strTable; }
    int Line() const noexcept { return m_iLine; }
    const std::string& Column() const noexcept { return m_strColumn; }
    const std::string& Reason() const noexcept { return m_strReason; }

    // table "maps", line 4, column "stage": element 2 is not a number (cell "[1,x]")
    static std::string Describe(const std::string& table, int line, const std::string& column, const std::string& reason) {
        std::string text = "table \"" + table + "\"";
        if (line > 0) text += ", line " + std::to_string(line);
        if (!column.empty()) text += ", column \"" + column + "\"";
        return text + ": " + reason;
    }

private:
    std::string m_strTable;
    int m_iLine;
    std::string m_strColumn;
    std::string m_strReason;
};
