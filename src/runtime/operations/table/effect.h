#pragma once

#include <array>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "runtime/operations/operation_table.h"
#include "support/enums.h"

/// The language in which the operation table is written. All of it runs at compile time.
namespace vorthane::effects {

/// A tree of rows that has not been given its place in the table yet.
class Effect {
public:
    /// Each parameter is a number, an enumerator, or an `Effect` for the row to run.
    template <typename... Parameters>
    constexpr explicit Effect(ItemOperationType type, const Parameters&... parameters) : rows_(1) {
        rows_.front().type = type;
        [[maybe_unused]] std::size_t slot = 0;
        (setParameter(slot++, parameters), ...);
    }

    /// Stands for rows that are defined elsewhere, or for none.
    constexpr explicit Effect(OperationId elsewhere) : elsewhere_(elsewhere) {}

    constexpr int size() const { return static_cast<int>(rows_.size()); }

    /// The `index`th row when the tree starts at row `first`. A row comes before those that it runs.
    constexpr ItemOperation rowAt(int index, int first) const {
        const Row row = shifted(rows_[static_cast<std::size_t>(index)], first);
        return {row.type, row.values[0], row.values[1], row.values[2], row.values[3]};
    }

private:
    struct Row {
        ItemOperationType type = ItemOperationType::None;
        std::array<int, 4> values = {ItemOperation::unset, ItemOperation::unset, ItemOperation::unset,
                                     ItemOperation::unset};
        std::array<bool, 4> withinTree = {};  ///< The value counts rows from the tree's first.
    };

    static constexpr Row shifted(Row row, int distance) {
        for (std::size_t slot = 0; slot < row.values.size(); ++slot) {
            if (row.withinTree[slot]) row.values[slot] += distance;
        }
        return row;
    }

    template <typename Value>
    constexpr void setParameter(std::size_t slot, const Value& value) {
        rows_.front().values[slot] = static_cast<int>(value);
    }

    constexpr void setParameter(std::size_t slot, const Effect& child) {
        if (child.rows_.empty()) return setParameter(slot, child.elsewhere_);

        const int start = size();
        setParameter(slot, start);
        rows_.front().withinTree[slot] = true;
        for (const Row& row : child.rows_) rows_.push_back(shifted(row, start));
    }

    std::vector<Row> rows_;
    OperationId elsewhere_ = OperationId::None;
};

/// Lays effects out in the table. An effect that has outgrown the gap before the next id fails the build.
class Table {
public:
    constexpr void define(OperationId id, const Effect& effect) {
        for (int index = 0; index < effect.size(); ++index) {
            ItemOperation& row = rows_.at(toIndex(id) + static_cast<std::size_t>(index));
            if (row.type != ItemOperationType::None) throw std::logic_error("two effects overlap");
            row = effect.rowAt(index, toInt(id));
        }
    }

    constexpr const std::array<ItemOperation, operationCount>& rows() const { return rows_; }

private:
    std::array<ItemOperation, operationCount> rows_ = {};
};

}  // namespace vorthane::effects
