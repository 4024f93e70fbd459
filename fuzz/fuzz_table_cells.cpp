// The list and grid cell parsers against the JSON document model: whatever a cell parser reads, the
// document model reads the same way to the same values (the cell parsers refuse more, never less).
// The first byte picks the parser (and a grid's column count), the rest is the cell.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "data/SubUtill.h"
#include "data/json/JsonArrayCollection.h"
#include "data/json/JsonTextParser.h"

namespace {

using Row = std::vector<TovikJson::JsonNode>;

// Tells a node that is no array apart from an empty one: the cast of a null node, or of one of
// another kind, gives nullopt, while an empty array gives an empty row that counts as read.
std::optional<Row> Elements(const TovikJson::JsonNode& node) {
    const auto array = std::dynamic_pointer_cast<TovikJson::JsonArrayCollection>(node);
    if (!array) return std::nullopt;
    return Row(array->begin(), array->end());
}

// All or nothing: a null element, or one whose conversion throws JsonError, refuses the whole
// list, so no shortened list is ever compared with a cell.
template <class T>
std::optional<std::vector<T>> Values(const TovikJson::JsonNode& node) {
    const auto elements = Elements(node);
    if (!elements) return std::nullopt;
    std::vector<T> values;
    for (const auto& element : *elements) {
        if (!element) return std::nullopt;
        try {
            if constexpr (std::is_same_v<T, float>) values.push_back(element->GetValue().ToFloat());
            else values.push_back(element->GetValue().ToInt32());
        } catch (const platform::JsonError&) {
            return std::nullopt;
        }
    }
    return values;
}

// Each inner node goes through Values, so a bare number among the lists, as in [[1],2], refuses
// the outer list too.
std::optional<std::vector<std::vector<std::int32_t>>> Lists(const TovikJson::JsonNode& node) {
    const auto outer = Elements(node);
    if (!outer) return std::nullopt;
    std::vector<std::vector<std::int32_t>> lists;
    for (const auto& inner : *outer) {
        auto values = Values<std::int32_t>(inner);
        if (!values) return std::nullopt;
        lists.push_back(std::move(*values));
    }
    return lists;
}

// Checks one direction only. A cell the parser refuses passes at once, whatever the model holds; a
// cell it reads needs a model value, which is tested before it is dereferenced.
template <class Cell, class Model>
void Compare(const Cell& cell, const Model& model, std::string_view text) {
    if (!cell) return;
    if (!model) fuzz::Fail("a cell the document model refuses was read", std::string(text));
    if (cell.Value() != *model) fuzz::Fail("the cell reads other values than the document model", std::string(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const TovikJson::JsonNode root = TovikJson::JsonTextParser().Parse(text);
    switch (data[0] % 4) {
        case 0: Compare(SubUtill::GetIntOneArrayStr(text), Values<std::int32_t>(root), text); break;
        case 1: Compare(SubUtill::GetFloatOneArrayStr(text), Values<float>(root), text); break;
        case 2: Compare(SubUtill::GetTwoArrayList(text), Lists(root), text); break;
        default: {
            // Gives 0 to 6 columns. Byte 23 has remainder 3, so it lands here, and 23 / 4 = 5
            // columns; byte 31 gives 7 % 7 = 0, a grid without columns.
            const int columns = data[0] / 4 % 7;
            const auto grid = SubUtill::GetIntTwoArrayStr(text, columns);
            auto lists = Lists(root);
            // A row longer than the grid is wide counts as refused by the model, so a grid read
            // from such a text fails below.
            if (lists && std::any_of(lists->begin(), lists->end(), [&](const auto& row) { return static_cast<int>(row.size()) > columns; }))
                lists.reset();
            if (!grid) break;
            if (!lists) fuzz::Fail("a grid the document model refuses was read", std::string(text));
            // Equal row counts are settled first, because the loop indexes lists by the grid's
            // rows.
            if (grid.Value().Rows() != static_cast<int>(lists->size())) fuzz::Fail("grid rows differ", std::string(text));
            for (int r = 0; r < grid.Value().Rows(); ++r)
                for (int c = 0; c < columns; ++c) {
                    const auto& row = (*lists)[static_cast<std::size_t>(r)];
                    // Short rows are expected to be filled with 0: with 3 columns, [[1,2],[3]]
                    // must read as 1, 2, 0 and 3, 0, 0.
                    const std::int32_t expected = c < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(c)] : 0;
                    if (grid.Value().At(r, c) != expected) fuzz::Fail("grid values differ", std::string(text));
                }
        }
    }
    return 0;
}
