/*
 * Reads rows through text buffers that are bound once. The constructor binds a buffer and a length
 * for each column, Next lets mdbtools overwrite them with the following row, and FieldValue
 * converts the current text on demand according to the column type.
 */
#include "app/importrun/accesstable.h"

#include <mdbtools.h>

#include "engine/core/errors.h"

namespace {

// Text that does not parse as the wanted kind of number is returned unchanged instead of being
// dropped.
QVariant NumberOrText(const QString& text, bool integer) {
    bool ok = false;
    if (integer) {
        const qlonglong number = text.toLongLong(&ok);
        if (ok) return number;
    } else {
        const double number = text.toDouble(&ok);
        if (ok) return number;
    }
    return text;
}

}  // namespace

TAccessTable::TAccessTable(const QString& fileName, const QString& tableName)
    : database_(fileName), table_(database_.ReadTable(tableName)) {
    // Sized in full before the binding, because mdbtools keeps the address of each length and
    // growing the vector later would invalidate it.
    columns_.resize(table_->num_cols);
    const std::size_t bindSize = table_->entry->mdb->bind_size;
    for (unsigned i = 0; i < table_->num_cols; ++i) {
        const auto& column = *static_cast<MdbColumn*>(g_ptr_array_index(table_->columns, i));
        Column& bound = columns_[i];
        bound.name = QString::fromUtf8(column.name);
        bound.type = column.col_type;
        bound.value.assign(bindSize + 1, '\0');
        // mdbtools numbers the columns from 1, hence i + 1.
        mdb_bind_column(table_.get(), static_cast<int>(i + 1), bound.value.data(), &bound.length);
    }
    mdb_rewind_table(table_.get());
    Next();
}

TAccessTable::~TAccessTable() = default;

void TAccessTable::Next() {
    // Once the end is reached, no further fetch is tried.
    if (!eof_) eof_ = !mdb_fetch_row(table_.get());
}

QVariant TAccessTable::FieldValue(int index) const {
    const Column& column = columns_.at(static_cast<std::size_t>(index));
    if (eof_) return {};
    const QString text = QString::fromUtf8(column.value.data());
    switch (column.type) {
        // Returned whatever the length, so an empty text stays a text and does not become a null
        // value.
        case MDB_TEXT: case MDB_MEMO: return text;
        case MDB_DATETIME: case MDB_REPID: return column.length > 0 ? QVariant(text) : QVariant();
        default: break;
    }
    if (column.length <= 0) return {};
    switch (column.type) {
        case MDB_BOOL: return text != u"0";
        case MDB_BYTE: case MDB_INT: case MDB_LONGINT: return NumberOrText(text, true);
        case MDB_FLOAT: case MDB_DOUBLE: case MDB_MONEY: case MDB_NUMERIC: return NumberOrText(text, false);
        default: return {};
    }
}
