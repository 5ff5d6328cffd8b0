#pragma once
// One copy of each text met: the rows of a directory repeat their names, towns and streets, and
// every row that is kept shares the copy rather than holding a text of its own.

#include <QHashFunctions>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <vector>

class TTextPool {
public:
    // The pool's copy of `text` (the empty text for an empty one).
    QString Shared(QStringView text);

private:
    // An open-addressed table of the texts with their hashes; a null text is a free slot.
    struct Slot {
        std::size_t hash = 0;
        QString text;
    };
    void Grow();

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};
